/*
 * Writes an OLAP grid as a layout table that holds the header's table and the cross-tab's.
 * PrepareRender builds both and decides whether they stand side by side, and RenderContent then
 * writes them, using the inherited PrepareGrid and RenderGrid for the cross-tab.
 */
#include "layout/html32/olap_grid_object_renderer32.h"

#include "com/items.h"
#include "layout/html32/table_writer32.h"

namespace folvane {

namespace {

PageTable32 BuildHeaderTable(IOlapGridHeader* header)
{
    const OLE_COLOR color =
        GetOr(GetOr(header, &IReportObject::get_Border), &IOTVRuntimeBorder::get_BackgroundColor, kNoColor);

    PageTable32 table;
    table.AddCorner(0, 0, color);
    for (IReportObject& object : ReadableItems<IReportObject>(GetOr(header, &IOlapGridHeader::get_ReportObjects))) {
        // An object whose visibility cannot be read is shown.
        if (GetOr(object, &IReportObject::get_Visible, VARIANT_TRUE))
            table.AddObject({.object = &object, .area = AreaOf(object)}, color);
    }
    // The two corners make the table cover the whole header, even where no object reaches its
    // edges.
    table.AddCorner(GetOr(header, &IReportObject::get_Width), GetOr(header, &IReportObject::get_Height), color);
    table.PlaceCells();
    return table;
}

void BeginRow(Markup& out)
{
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Align, L"left");
    out.RenderBeginTag(TavirelHtmlTextWriterTag_Tr);
}

} // namespace

void OlapGridObjectRenderer32::PrepareRender(const ReportObject& object, Markup& /*out*/)
{
    const auto grid = Query<IOlapGridObject>(object.model);
    m_header = BuildHeaderTable(GetOr(grid, &IOlapGridObject::get_Header).Get());

    const auto crossTab = GetOr(grid, &IOlapGridObject::get_CrossTab);
    PrepareGrid(Query<ICrossTabObject>(crossTab).Get());
    // A cross-tab at top 0 goes beside the header. A missing one also reads as 0 and becomes an
    // empty cell there.
    m_isGridBesideHeader = GetOr(crossTab, &IReportObject::get_Top) == 0;
}

void OlapGridObjectRenderer32::RenderContent(const ReportObject& /*object*/, Markup& out)
{
    Events().FireBeforeRenderDetailTag(out, false);
    // Added after the event, at which a sink may open a wrapper table that would otherwise take
    // these attributes.
    AddLayoutTableAttributes(out);
    out.RenderElement(TavirelHtmlTextWriterTag_Table, [&] {
        BeginRow(out);
        out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] { RenderTable(m_header, Renderer(), out); });
        if (!m_isGridBesideHeader) {
            out.RenderEndTag();
            BeginRow(out);
        }
        out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] { RenderGrid(out); });
        out.RenderEndTag();
    });
    Events().FireAfterRenderDetailTag(out, false);
}

} // namespace folvane
