/*
 * Writes a paragraph as a layout table with one cell for each shown line, and leaves the content
 * of the cells to the inherited RenderLine.
 */
#include "objects/text/text_object_netscape4_renderer.h"

#include "objects/layout_table.h"

namespace folvane {

void TextObjectNetscape4Renderer::RenderParagraph(const ReportObject& object, const ShownParagraph& paragraph,
                                                  Markup& out)
{
    const ReportHorizontalAlignment alignment = Get(paragraph.model, &ITextParagraphItem::get_Alignment);
    BeginLayoutTable(object, out);
    for (long index = paragraph.begin; index < paragraph.end; ++index) {
        const auto renderCell = [&] {
            WriteAlignAttribute(alignment, out);
            out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] { RenderLine(object, paragraph, index, out); });
        };
        // The count includes lines that this page leaves out, so one shown line out of three still
        // gets a row.
        if (paragraph.lines.count > 1)
            out.RenderElement(TavirelHtmlTextWriterTag_Tr, renderCell);
        else
            renderCell();
    }
    out.RenderEndTag();
}

} // namespace folvane
