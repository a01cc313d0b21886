/*
 * Small helpers that add styles for the element opened next, or write a table of a single cell.
 */
#include "layout/page_elements.h"

#include "objects/style_writers.h"

namespace folvane {

void WriteClippedArea(const TwipsRect& area, Markup& out)
{
    // The clip is relative to the element itself, hence the zeros. It takes the height before the
    // width, unlike the size below.
    out.WriteTwipsClipRect(0, 0, area.height, area.width);
    out.WriteTwipsPosition(area.top, area.left);
    out.WriteTwipsSize(area.width, area.height);
}

void WriteFill(OLE_COLOR color, Markup& out)
{
    if (IsColor(color))
        WriteBackgroundColor(ColorToHex(color), out);
}

void RenderSpacerTable(bool needsBlank, Markup& out)
{
    out.RenderElement(TavirelHtmlTextWriterTag_Table, [&] {
        out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] {
            out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] {
                if (needsBlank)
                    out.Write(L"&nbsp;");
            });
        });
    });
}

} // namespace folvane
