#pragma once

#include "layout/html32/table_cell32.h"

#include <engine.h>

#include <functional>
#include <span>
#include <vector>

namespace folvane {

struct GridObject32 {
    long row;
    long column;
    ComPtr<IReportObject> object;
};

struct GridTableCell32 : TableCell32 {
    OLE_COLOR color = kNoColor;
    std::span<const GridObject32> objects;
    /// Inside a block that starts in another cell.
    bool covered = false;
    /// Above and left of all blocks: the corner between the row headings and the column headings.
    bool corner = false;
};

/// The rows and columns of a cross-tab. Its objects decide how many there are; backgrounds are cut to that size.
class GridTable32 {
public:
    /// One empty cell.
    GridTable32() : GridTable32(nullptr) {}
    explicit GridTable32(ICrossTabObject* crossTab);

    long RowCount() const noexcept { return static_cast<long>(m_rowColors.size()); }

    /// The cells exist for one row at a time.
    void ForEachRow(const std::function<void(std::span<const GridTableCell32>)>& visit) const;

private:
    /// Cells that are merged into one, the last row and column included.
    struct Block {
        long firstRow;
        long lastRow;
        long firstColumn;
        long lastColumn;
        OLE_COLOR color;

        long FirstRow() const noexcept { return firstRow; }
        long LastRow() const noexcept { return lastRow; }
        void ApplyTo(long row, std::span<GridTableCell32> cells) const noexcept;
    };

    long ColumnCount() const noexcept { return static_cast<long>(m_columnColors.size()); }

    void BuildGridTable(ICrossTabObject* crossTab);
    void FillGridCells(ICrossTabObject* crossTab);
    void AddBand(IGridCell& band);
    void AddBlock(IGridCellPosition& position);
    void MarkCornerCells() noexcept;

    /// By row, then by column, then in the engine's order.
    std::vector<GridObject32> m_objects;
    std::vector<OLE_COLOR> m_rowColors;
    std::vector<OLE_COLOR> m_columnColors;
    /// A later one lies over an earlier one.
    std::vector<Block> m_blocks;
    long m_cornerRows = 0;
    long m_cornerColumns = 0;
};

} // namespace folvane
