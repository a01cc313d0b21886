/*
 * Draws a grid as separately positioned pieces, with offsets counted from the grid's corner. A
 * cross-tab writes its coloured backgrounds, then its cell objects, then its grid lines, while an
 * OLAP grid passes its header, the header's objects and its cross-tab to a renderer cache. Both
 * take their offsets from PlacementOfPieces.
 */
#include "layout/grid_object_renderer.h"

#include "com/items.h"
#include "layout/grid_bands.h"
#include "layout/line_object_renderer.h"
#include "objects/style_writers.h"

namespace folvane {

namespace {

// A band that answers IGridCellMarker is asked there, and IGridCellState is tried only for the
// others. A band that answers neither counts as not in the top layer.
bool IsTopLayer(IGridCell& band)
{
    if (const auto column = Query<IGridCellMarker>(band))
        return GetOr(column, &IGridCellMarker::get_IsTopLayer);
    return GetOr(Query<IGridCellState>(band), &IGridCellState::get_IsTopLayer);
}

void RenderCellBackground(IGridCell& band, const TwipsRect& container, Markup& out)
{
    const OLE_COLOR color = GetOr(band, &IGridCell::get_BackgroundColor, kNoColor);
    if (!IsColor(color))
        return;
    const TwipsRect area = AreaOf(band);
    WriteZIndex(IsTopLayer(band) ? kTopGridBandZIndex : kGridBandZIndex, out);
    // Band coordinates count from the container's corner: a band at left 200 in a container at
    // left 1000 is written at 1200.
    WriteClippedArea({container.left + area.left, container.top + area.top, area.width, area.height}, out);
    WriteFill(color, out);
    out.RenderEmptyElement(TavirelHtmlTextWriterTag_Div);
}

} // namespace

Placement PositionedGridRenderer::PlacementOfPieces(Twips left, Twips top) const noexcept
{
    // Moving the corner takes the same amount off the size, so the right and bottom edges stay
    // put. With left 600, a container at left 100 and 5000 wide becomes one at left 700 and 4400
    // wide, and both end at 5100.
    const TwipsRect& outer = Place().container;
    return {.container = {outer.left + left, outer.top + top, outer.width - left, outer.height - top}};
}

void GridObjectRenderer::RenderContent(const ReportObject& object, Markup& out)
{
    const auto crossTab = Query<ICrossTabObject>(object.model);
    const TwipsRect area = AreaOf(object.model);
    const Placement placement = PlacementOfPieces(area.left, area.top);

    ForEachGridBand(crossTab, [&](IGridCell& band) { RenderCellBackground(band, placement.container, out); });
    // Text renderers remember their last font, which must not reach the next cross-tab.
    ReportObjectRendererCache cellRenderers(Renderer());
    for (IReportObject& cell : ReadableItems<IReportObject>(GetOr(crossTab, &ICrossTabObject::get_ReportObjects)))
        cellRenderers.Render(cell, placement, out);
    LineObjectRenderer lineRenderer(Renderer(), kGridLineZIndex);
    for (IReportLineObject& line : ReadableItems<IReportLineObject>(GetOr(crossTab, &ICrossTabObject::get_Lines)))
        lineRenderer.Render(line, placement.container, out);
}

void OlapGridObjectRenderer::RenderContent(const ReportObject& object, Markup& out)
{
    const auto grid = Query<IOlapGridObject>(object.model);
    const Placement placement =
        PlacementOfPieces(Get(object.model, &IReportObject::get_Left), Get(object.model, &IReportObject::get_Top));

    if (const auto header = GetOr(grid, &IOlapGridObject::get_Header)) {
        m_rendererCache.Render(*header, placement, out);
        // The labels get the same placement as the header itself, so their coordinates count from
        // the grid's corner and not from the header's.
        for (IReportObject& label : ReadableItems<IReportObject>(GetOr(header, &IOlapGridHeader::get_ReportObjects)))
            m_rendererCache.Render(label, placement, out);
    }
    if (const auto crossTab = GetOr(grid, &IOlapGridObject::get_CrossTab))
        m_rendererCache.Render(*crossTab, placement, out);
}

} // namespace folvane
