/*
 * Writes a cross-tab as one HTML table, with a table row for each grid row and an inner table for
 * the objects of a cell. PrepareRender reads the cross-tab into m_grid and m_hasLines, and
 * RenderContent writes from these alone, so it has to run second. The work sits in PrepareGrid and
 * RenderGrid so that a derived renderer can supply a cross-tab found elsewhere.
 */
#include "layout/html32/grid_object_renderer32.h"

namespace folvane {

void GridObjectRenderer32::PrepareRender(const ReportObject& object, Markup& /*out*/)
{
    PrepareGrid(Query<ICrossTabObject>(object.model).Get());
}

void GridObjectRenderer32::RenderContent(const ReportObject& /*object*/, Markup& out)
{
    RenderGrid(out);
}

void GridObjectRenderer32::PrepareGrid(ICrossTabObject* crossTab)
{
    m_grid = GridTable32(crossTab);
    // Lines are not drawn one by one here: a single one is enough to give the whole table a
    // border. A count that cannot be read is taken as 0.
    m_hasLines = GetOr(GetOr(crossTab, &ICrossTabObject::get_Lines), &IReportObjectCollection::get_Count) > 0;
}

void GridObjectRenderer32::RenderGrid(Markup& out)
{
    // Fired before the table opens, so that attributes a sink adds at this event are there when
    // the tag is written.
    Events().FireBeforeRenderDetailTag(out, true);
    if (m_hasLines) {
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Border, L"1");
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellspacing, L"0");
    }
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Width, L"100%");
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Height, L"100%");
    out.RenderBeginTag(TavirelHtmlTextWriterTag_Table);

    // Whole-number division, so 3 rows get 33% each. The divisor is at least 1, since even an
    // empty grid has one row.
    const WideStringBuilder rowHeight(100 / m_grid.RowCount(), L'%');
    m_grid.ForEachRow([&](std::span<const GridTableCell32> cells) {
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Height, rowHeight);
        out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] {
            for (const GridTableCell32& cell : cells)
                RenderCell(cell, out);
        });
    });

    out.RenderEndTag();
    Events().FireAfterRenderDetailTag(out, true);
}

void GridObjectRenderer32::RenderCell(const GridTableCell32& cell, Markup& out)
{
    // The spans of the block's first cell already fill this place, and another cell here would
    // push the rest of the row to the right.
    if (cell.covered)
        return;
    if (!cell.corner) {
        cell.AddSpans(out);
        AddColorAttribute(TavirelHtmlTextWriterAttribute_Bgcolor, cell.color, out);
    }
    if (cell.objects.empty())
        return out.RenderEmptyElement(TavirelHtmlTextWriterTag_Td);
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Nowrap, L"true");
    out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] { RenderCellObjects(cell, out); });
}

/// An object's own element is a table cell too, so each gets a row of an inner table.
void GridObjectRenderer32::RenderCellObjects(const GridTableCell32& cell, Markup& out)
{
    // Text renderers remember their last font, which must not reach the next cell.
    ReportObjectRendererCache cellRenderers(Renderer());
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellspacing, L"0");
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Width, L"100%");
    out.RenderElement(TavirelHtmlTextWriterTag_Table, [&] {
        // The placement is empty because the rows of the inner table, not coordinates, decide
        // where the objects stand.
        for (const GridObject32& entry : cell.objects)
            out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] { cellRenderers.Render(*entry.object, {}, out); });
    });
}

} // namespace folvane
