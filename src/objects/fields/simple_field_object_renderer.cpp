#include "objects/fields/simple_field_object_renderer.h"

namespace folvane {

void SimpleFieldObjectRenderer::RenderLines(const FieldLine& first, Markup& out)
{
    first.ForEach([&](const FieldLine& line) {
        WriteAlignment(line.object, line.object.HasOwnClass(), out);
        RenderTextLine(line, out);
    });
}

void SimpleFieldObjectRenderer::RenderTextLine(const FieldLine& line, Markup& out)
{
    // On a small device the font belongs to the text or its link; elsewhere to the paragraph.
    if (IsMobile())
        out.RenderBeginTag(TavirelHtmlTextWriterTag_PARAGRAPH);
    const auto font = line.Font();
    const wchar_t* const text = GetLineText(line);
    const WideStringBuilder& url = SimpleLinkUrl(line.object);
    WriteSimpleFont(line.object, font.Get(), url, out);
    if (!IsMobile())
        out.RenderBeginTag(TavirelHtmlTextWriterTag_PARAGRAPH);
    WriteSimpleText(text, url, out);
    out.RenderEndTag();
}

void SimpleFieldObjectRenderer::GetHyperlinkUrl(const ReportObject& object, WideStringBuilder& url)
{
    const bool isLinked = IsLinked(object);
    const Drilldown drilldown = ReadDrilldown(object);
    if (isLinked)
        ReportObjectRenderer::GetHyperlinkUrl(object, url);
    else
        GetSimpleDrilldownUrl(object, drilldown, url);
}

} // namespace folvane
