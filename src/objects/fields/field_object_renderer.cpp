#include "objects/fields/field_object_renderer.h"

#include "objects/style_writers.h"

namespace folvane {

void FieldObjectRenderer::RenderLines(const FieldLine& first, Markup& out)
{
    first.ForEach([&](const FieldLine& line) {
        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_POSITION, L"relative");
        WriteAlignment(line.object, line.object.HasOwnClass(), out);
        out.RenderElement(TavirelHtmlTextWriterTag_Div, [&] { RenderTextLine(line, out); });
    });
}

void FieldObjectRenderer::RenderTextLine(const FieldLine& line, Markup& out)
{
    const auto font = line.Font();
    const Link& link = GetLinkUrlAndTarget(line.object);
    const bool isLinked = BeginLink(line.object, font.Get(), link.url, link.target, out);
    WriteFont(line.object, font.Get(), out);
    out.RenderElement(TavirelHtmlTextWriterTag_Span,
                      [&] { WriteFieldText(line.object, font.Get(), GetLineText(line), out); });
    if (isLinked)
        out.RenderEndTag();
}

const FieldObjectRenderer::Link& FieldObjectRenderer::GetLinkUrlAndTarget(const ReportObject& object)
{
    // Here the flags of the object's own links come between the two drill-down reads.
    Drilldown drilldown{.canDrillDown = CanDrillDown(object)};
    const OwnLinks links = ReadOwnLinks(object);
    drilldown.branch = DrilldownBranch(object);
    return IsLinked(links) ? ObjectLink(object, links) : DrilldownLink(object, drilldown);
}

void FieldObjectRenderer::WriteFieldText(const ReportObject& object, IOTVRuntimeFontColor* font, const wchar_t* text,
                                         Markup& out)
{
    const auto writeText = [&] { WriteText(text, Renderer().Content().encodeHTMLForFields, out); };
    if (object.HasOwnClass() && WriteFontTagAttributes(font, out))
        out.RenderElement(TavirelHtmlTextWriterTag_Font, writeText);
    else
        writeText();
}

} // namespace folvane
