#include "objects/fields/field_object_netscape4_renderer.h"

#include "objects/style_writers.h"

namespace folvane {

void FieldObjectNetscape4Renderer::RenderLines(const FieldLine& first, Markup& out)
{
    const ReportObject& object = first.object;
    if (first.node->next) {
        out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_TAVIREL_WIDTH, LayoutTableWidth(object));
    } else if (IsLeftAligned(object)) {
        return RenderTextLine(first, out);
    } else {
        out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_Width, LayoutTableWidth(object));
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Border, L"0");
    }

    BeginTightTable(out);
    first.ForEach([&](const FieldLine& line) {
        out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] {
            WriteAlignment(object, object.HasOwnClass(), out);
            out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] { RenderTextLine(line, out); });
        });
    });
    out.RenderEndTag();
}

bool FieldObjectNetscape4Renderer::IsLeftAligned(const ReportObject& object) const noexcept
{
    return !AlignmentWord(AlignmentOf(object));
}

} // namespace folvane
