#pragma once

// The pieces that the expected tables are put together from.

#include "support/object_bench.h"

namespace folvane::test {

inline const BenchOptions kHtml32 = {.schema = TavirelHtmlOutputSchema_Html32, .placement = {}};

inline ComPtr<IReportPageRenderer> Html32PageRenderer()
{
    auto renderer = Create<IReportPageRenderer>(CLSID_ReportPageRenderer);
    CheckHResult(renderer->put_OutputSchema(TavirelHtmlOutputSchema_Html32));
    CheckHResult(renderer->put_Device(MakeDevice(BrowserIE6Up).Get()));
    return renderer;
}

inline std::string RenderPage(const PageSpec& page, const ComPtr<IReportPageRenderer>& renderer = Html32PageRenderer())
{
    return Rendered(renderer, MakePage(page));
}

/// `attributes` starts with a blank.
inline std::string Tr(const std::string& cells, const std::string& attributes = "")
{
    return "<tr" + attributes + R"( valign="top">)" + cells + "</tr>";
}

inline std::string LayoutTable(const std::string& rows)
{
    return R"(<table border="0" cellpadding="0" cellspacing="0" width="100%">)" + rows + "</table>";
}

inline std::string WidthRow(std::initializer_list<std::string> percents)
{
    std::string cells;
    for (const std::string& percent : percents)
        cells += R"(<td width=")" + percent + R"(%"></td>)";
    return Tr(cells);
}

inline std::string Filler(const std::string& attributes = "")
{
    return "<td" + attributes + ">&nbsp;</td>";
}

/// An object without content that its tool tip tells apart.
inline ObjectPtr Named(const wchar_t* name, Area at, Flag visible = true)
{
    return Blank({.at = at, .toolTip = name, .visible = visible});
}

/// An object's cell. For Internet Explorer its nowrap is the object's own.
inline std::string CellOf(const std::string& name, const std::string& spans = "")
{
    return "<td" + spans + R"( title=")" + name + R"(" nowrap="true"></td>)" + "\r\n";
}

} // namespace folvane::test
