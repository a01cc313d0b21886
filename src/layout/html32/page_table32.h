#pragma once

#include "layout/html32/table_cell32.h"
#include "objects/report_object.h"

#include <vector>

namespace folvane {

/// The left edge of a column. The last one only closes the table.
struct PageTableColumn32 {
    Twips position;
    /// In percent of the table's width.
    double width = 0;
};

/// The top edge of a row. The last one only closes the table.
struct PageTableRow32 {
    Twips position;
    OLE_COLOR color;
};

/// The cell of one report object.
struct PageTableCell32 : TableCell32 {
    ComPtr<IReportObject> object;
    /// In the table's coordinates.
    TwipsRect area;
    /// Where the engine says that the object's section is.
    Twips sectionLeft = 0;
    Twips sectionTop = 0;
    long row = 0;
    long column = 0;

    long FirstRow() const noexcept { return row; }
    /// A cell without width takes up nothing in the rows below its first.
    long LastRow() const noexcept { return rowSpan > 1 && columnSpan != 0 ? row + rowSpan - 1 : row; }
};

/// HTML 3.2 cannot position an element, so freely placed objects become the cells of one table: each distinct edge
/// is the boundary of a row or a column. Add everything and call `PlaceCells`; `RenderTable` then writes it.
class PageTable32 {
public:
    /// Of several corners and edges at one height, the one added last gives the row below its colour.
    void AddCorner(Twips x, Twips y, OLE_COLOR rowColor);

    /// Of several objects that start in the same cell, only the one added last is shown.
    void AddObject(PageTableCell32 cell, OLE_COLOR rowColor);

    /// Sorts and merges the boundaries, and finds each object's place between them.
    void PlaceCells();

    const std::vector<PageTableColumn32>& Columns() const noexcept { return m_columns; }
    const std::vector<PageTableRow32>& Rows() const noexcept { return m_rows; }
    /// In the order in which they were added.
    const std::vector<PageTableCell32>& Cells() const noexcept { return m_cells; }

private:
    void ComputeColumnWidths() noexcept;

    std::vector<PageTableColumn32> m_columns;
    std::vector<PageTableRow32> m_rows;
    std::vector<PageTableCell32> m_cells;
};

} // namespace folvane
