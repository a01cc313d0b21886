#include "layout/parts/wml_renderer.h"

#include "layout/parts/part_navigation.h"
#include "localization/texts.h"
#include "text/encoders.h"

namespace folvane {

namespace {

constexpr size_t kLabelCapacity = 32;

// A "$" would name a variable of the deck.
void EncodeWmlAttribute(std::wstring_view text, WideStringBuilder& out)
{
    EscapeDollars(Join(Encoded{EscapeHtml, text}), out);
}

void EncodeWmlText(std::wstring_view text, WideStringBuilder& out)
{
    EscapeDollars(Join(Encoded{EscapeElementText, text}), out);
}

template <class Content>
void RenderElementIf(bool isWanted, TagKey key, Markup& out, Content content)
{
    if (isWanted)
        out.RenderElement(key, content);
    else
        content();
}

} // namespace

void WMLRenderer::Render(IReportPageContent& content, Markup& out)
{
    const auto rows = Get(content, &IReportPageContent::get_Sections);
    const long columns = ColumnCount(rows);
    const bool hasTable = columns > 1;

    WriteMobileNavigation(out);
    RenderTitle(content, out);
    if (hasTable)
        out.WriteFullBeginTag(Join(L"table columns=\"", columns, L'"'));
    for (IReportSection& row : Items<IReportSection>(rows))
        RenderRow(row, hasTable, out);
    if (hasTable)
        out.WriteEndTag(L"table");
}

void WMLRenderer::WriteMobileNavigation(Markup& out)
{
    if (Parts().hasPrevButton)
        WriteSoftKey(IDS_PREVIOUS, L"PREV_PAGE", kPreviousPart, out);
    if (Parts().hasNextButton)
        WriteSoftKey(IDS_NEXT, L"NEXT_PAGE", kNextPart, out);
}

void WMLRenderer::WriteSoftKey(UINT labelId, std::wstring_view name, std::wstring_view direction, Markup& out)
{
    const std::wstring label = LoadText(Renderer().ProductLCID(), labelId, kLabelCapacity);
    const std::wstring prefix = ReplaceAll(Renderer().Properties().commandPrefix, L"&", L"&amp;");
    out.Write(Join(L"\r\n<do type=\"accept\" label=\"", Encoded{EncodeWmlAttribute, label}, L"\" name=\"", name, L"\">",
                   L"<go method=\"get\" href=\"", PartNavigationUrl(prefix, direction), L"\" /></do>"));
}

void WMLRenderer::RenderTitle(IReportPageContent& content, Markup& out)
{
    if (const Bstr title = Title(content); !title.empty())
        out.Write(Join(L"<big>", Encoded{EncodeWmlText, title}, L"</big><br/>"));
}

void WMLRenderer::RenderRow(IReportSection& row, bool isInTable, Markup& out)
{
    const auto objects = Get(row, &IReportSection::get_ReportObjects);
    RenderElementIf(isInTable, TavirelHtmlTextWriterTag_Tr, out, [&] {
        for (IReportObject& object : Items<IReportObject>(objects)) {
            // A hidden object keeps its cell, so that the columns stay in line.
            RenderElementIf(isInTable, TavirelHtmlTextWriterTag_Td, out, [&] {
                if (IsTrue(Get(object, &IReportObject::get_Visible)))
                    RenderObject(object, out);
            });
        }
    });
}

} // namespace folvane
