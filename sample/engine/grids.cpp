#include "engine/grids.h"

#include "engine/base/report_object_base.h"
#include "engine/collection.h"

namespace folvane::sample {
namespace {

// Shape is IGridCellState, IGridCellMarker or IGridCellPosition. Asked for IReportObject, it answers with IGridCell.
template <class Shape>
class BandObject final : public EngineObject<IGridCell, Shape> {
    using EngineObjectBase::Answer;

public:
    BandObject(GridPlace first, GridPlace last, BandSpec band) : m_first(first), m_last(last), m_band(band) {}

    STDMETHODIMP get_Left(long* out) override { return Answer(out, m_band.at.left); }
    STDMETHODIMP get_Top(long* out) override { return Answer(out, m_band.at.top); }
    STDMETHODIMP get_Width(long* out) override { return Answer(out, m_band.at.width); }
    STDMETHODIMP get_Height(long* out) override { return Answer(out, m_band.at.height); }
    STDMETHODIMP get_BackgroundColor(OLE_COLOR* out) override { return Answer(out, m_band.color); }

    // Each shape has some of these.
    STDMETHODIMP get_IsTopLayer(VARIANT_BOOL* out) { return Answer(out, m_band.topLayer); }
    STDMETHODIMP get_RowIndex(long* out) { return Answer(out, m_first.row); }
    STDMETHODIMP get_ColumnIndex(long* out) { return Answer(out, m_first.column); }
    STDMETHODIMP get_FirstRow(long* out) { return Answer(out, m_first.row); }
    STDMETHODIMP get_LastRow(long* out) { return Answer(out, m_last.row); }
    STDMETHODIMP get_FirstColumn(long* out) { return Answer(out, m_first.column); }
    STDMETHODIMP get_LastColumn(long* out) { return Answer(out, m_last.column); }

private:
    GridPlace m_first;
    GridPlace m_last;
    BandSpec m_band;
};

class CrossTabObject final : public ReportObjectBase<ICrossTabObject> {
public:
    CrossTabObject(ObjectSpec object, const CrossTabSpec& crossTab)
        : ReportObjectBase(std::move(object), ReportObjectKind_CrossTab), m_cells(CollectionOf(crossTab.cells)),
          m_lines(CollectionOf(crossTab.lines)), m_objects(CollectionOf(crossTab.objects))
    {
    }

    STDMETHODIMP get_Cells(IReportObjectCollection** out) override { return Answer(out, m_cells); }
    STDMETHODIMP get_Lines(IReportObjectCollection** out) override { return Answer(out, m_lines); }
    STDMETHODIMP get_ReportObjects(IReportObjectCollection** out) override { return Answer(out, m_objects); }

private:
    ComPtr<IReportObjectCollection> m_cells;
    ComPtr<IReportObjectCollection> m_lines;
    ComPtr<IReportObjectCollection> m_objects;
};

class OlapHeaderObject final : public ReportObjectBase<IOlapGridHeader> {
public:
    explicit OlapHeaderObject(const OlapGridSpec& grid)
        : ReportObjectBase(grid.header, ReportObjectKind_OtherKind17), m_objects(CollectionOf(grid.headerObjects))
    {
    }

    STDMETHODIMP get_ReportObjects(IReportObjectCollection** out) override { return Answer(out, m_objects); }

private:
    ComPtr<IReportObjectCollection> m_objects;
};

class OlapGridObject final : public ReportObjectBase<IOlapGridObject> {
public:
    OlapGridObject(ObjectSpec object, const OlapGridSpec& grid)
        : ReportObjectBase(std::move(object), ReportObjectKind_OlapGrid), m_header(NewObject<OlapHeaderObject>(grid)),
          m_crossTab(grid.crossTab)
    {
    }

    STDMETHODIMP get_Header(IOlapGridHeader** out) override { return Answer(out, m_header); }
    STDMETHODIMP get_CrossTab(IReportObject** out) override { return Answer(out, m_crossTab); }

private:
    ComPtr<IOlapGridHeader> m_header;
    ObjectPtr m_crossTab;
};

} // namespace

ComPtr<IGridCell> RowBand(long row, BandSpec band)
{
    return NewObject<BandObject<IGridCellState>>(GridPlace(row, 0), GridPlace(), band);
}

ComPtr<IGridCell> ColumnBand(long column, BandSpec band)
{
    return NewObject<BandObject<IGridCellMarker>>(GridPlace(0, column), GridPlace(), band);
}

ComPtr<IGridCell> CellBlock(GridPlace first, GridPlace last, BandSpec band)
{
    return NewObject<BandObject<IGridCellPosition>>(first, last, band);
}

ObjectPtr CrossTab(ObjectSpec object, const CrossTabSpec& crossTab)
{
    return NewObject<CrossTabObject>(std::move(object), crossTab);
}

ObjectPtr OlapGrid(ObjectSpec object, const OlapGridSpec& grid)
{
    return NewObject<OlapGridObject>(std::move(object), grid);
}

} // namespace folvane::sample
