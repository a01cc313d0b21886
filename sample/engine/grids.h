#pragma once

#include "engine/report_object.h"

namespace folvane::sample {

// A background of a cross-tab. HTML 4.0 reads its area, HTML 3.2 its rows and columns.
struct BandSpec {
    Area at;
    OLE_COLOR color = kTransparent;
    Flag topLayer; // of a row or a column
};

ComPtr<IGridCell> RowBand(long row, BandSpec band = {});
ComPtr<IGridCell> ColumnBand(long column, BandSpec band = {});
// From the first {row, column} to the last, both included.
ComPtr<IGridCell> CellBlock(GridPlace first, GridPlace last, BandSpec band = {});

struct CrossTabSpec {
    std::vector<ComPtr<IUnknown>> cells; // backgrounds, such as the three above
    std::vector<ComPtr<IReportLineObject>> lines;
    std::vector<ObjectPtr> objects; // fields and texts that have a cell
};

struct OlapGridSpec {
    ObjectSpec header;
    std::vector<ObjectPtr> headerObjects;
    ObjectPtr crossTab;
};

ObjectPtr CrossTab(ObjectSpec object = {}, const CrossTabSpec& crossTab = {});
ObjectPtr OlapGrid(ObjectSpec object = {}, const OlapGridSpec& grid = {});

} // namespace folvane::sample
