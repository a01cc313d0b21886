#include "objects/fields/field_object_netscape4_renderer.h"

#include "objects/layout_table.h"
#include "objects/style_writers.h"

namespace folvane {

void FieldObjectNetscape4Renderer::RenderLines(const FieldLine& first, Markup& out)
{
    const ReportObject& object = first.object;
    if (first.node->next) {
        out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_TAVIREL_WIDTH, LayoutTableWidth(object));
        BeginTightTable(out);
    } else if (IsLeftAligned(object)) {
        return RenderTextLine(first, out);
    } else {
        BeginLayoutTable(object, out);
    }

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
