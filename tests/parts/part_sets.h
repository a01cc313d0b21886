#pragma once

#include "support/support.h"

namespace folvane::test {

using PartRows = std::vector<std::vector<ObjectPtr>>;

inline ComPtr<IReportPageContent> PartSet(const PartRows& rows, std::wstring title = {})
{
    PageSpec page{.title = std::move(title)};
    for (const auto& objects : rows)
        page.sections.push_back({.objects = objects});
    return MakePage(page);
}

/// A part without content, which its id identifies in the markup.
inline ObjectPtr Part(std::wstring name, Flag closesCell = true, Flag visible = true)
{
    return Blank({.name = std::move(name), .visible = visible, .closesPartCell = closesCell});
}

inline ObjectPtr HiddenPart(Flag closesCell = true)
{
    return Part(L"hidden", closesCell, false);
}

struct PartsOptions {
    TavirelHtmlOutputSchema schema = TavirelHtmlOutputSchema_Html40;
    const wchar_t* mimeType = L"text/html";
    std::wstring commandPrefix;
    std::wstring commandSuffix;
    Flag border;
    Flag title;
    Flag previous;
    Flag next;
};

inline ComPtr<IReportPartsRenderer> MakePartsRenderer(REFCLSID clsid, const PartsOptions& options = {})
{
    const auto renderer = Create<IReportPartsRenderer>(clsid);
    renderer->put_OutputSchema(options.schema);
    renderer->put_Device(MakeDevice(BrowserIE6Up, options.mimeType).Get());
    Put(renderer, &IReportRenderBase::put_CommandPrefix, options.commandPrefix);
    Put(renderer, &IReportRenderBase::put_CommandSuffix, options.commandSuffix);
    renderer->put_HasBorder(options.border);
    renderer->put_IsDisplayTitle(options.title);
    renderer->put_HasPrevButton(options.previous);
    renderer->put_HasNextButton(options.next);
    return renderer;
}

} // namespace folvane::test
