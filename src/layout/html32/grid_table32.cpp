/*
 * Turns the objects and backgrounds of a cross-tab into table cells with colours and spans. The
 * constructor's steps depend on their order: the objects set the size, the backgrounds are then
 * cut to it, and the corner is worked out from the blocks that were kept. ForEachRow afterwards
 * builds the cells row by row, walking the sorted objects once and laying the blocks over the
 * result.
 */
#include "layout/html32/grid_table32.h"

#include "com/items.h"
#include "layout/grid_bands.h"
#include "layout/html32/row_sweep.h"

namespace folvane {

namespace {

/// No BSTR holds the markup of more cells, and finding that out by writing them would use up the server's memory.
constexpr long long kMostCells = INT32_MAX / sizeof(L"<td></td>");

/// Blocks that start this far down or to the right have no headings beside them.
constexpr long kCornerLimit = 10000;

/// Null for the kinds that have no cell of their own; those stand in the first.
ComPtr<IGridObject> GridPlaceOf(IReportObject& object) noexcept
{
    switch (GetOr(object, &IReportObject::get_Kind)) {
    case ReportObjectKind_GridField:
        return Query<IGridFieldObject>(object);
    case ReportObjectKind_GridNumericField:
        return Query<IGridNumericFieldObject>(object);
    case ReportObjectKind_GridText:
        return Query<IGridTextObject>(object);
    case ReportObjectKind_GridTextWithFields:
        return Query<IGridTextWithFieldsObject>(object);
    default:
        return nullptr;
    }
}

// Bands may name a row or column that no object reaches, and such an index is ignored.
void SetColor(std::vector<OLE_COLOR>& colors, long index, OLE_COLOR color) noexcept
{
    if (index >= 0 && index < std::ssize(colors))
        colors[index] = color;
}

} // namespace

GridTable32::GridTable32(ICrossTabObject* crossTab)
{
    BuildGridTable(crossTab);
    FillGridCells(crossTab);
    MarkCornerCells();
}

void GridTable32::BuildGridTable(ICrossTabObject* crossTab)
{
    // Starting at 1 gives a missing or empty cross-tab its single cell. The 64-bit type keeps both
    // the + 1 and the product below from overflowing, whatever 32-bit indexes the engine returns.
    long long rows = 1;
    long long columns = 1;
    for (IReportObject& object : ReadableItems<IReportObject>(GetOr(crossTab, &ICrossTabObject::get_ReportObjects))) {
        const ComPtr<IGridObject> place = GridPlaceOf(object);
        const long row = GetOr(place, &IGridObject::get_GridRow);
        const long column = GetOr(place, &IGridObject::get_GridColumn);
        rows = std::max(rows, row + 1LL);
        columns = std::max(columns, column + 1LL);
        // An object with a negative index must stay out, since ForEachRow would never get past it
        // and would lose all objects sorted after it.
        if (row >= 0 && column >= 0)
            m_objects.push_back({row, column, &object});
    }
    // Tested before the colour vectors are allocated. With two-byte wide characters the literal
    // takes 20 bytes, its terminator included, so the limit is 2147483647 / 20 = 107374182 cells.
    if (rows * columns > kMostCells)
        ThrowHResult(E_OUTOFMEMORY);

    // ForEachRow relies on this order, and the stable sort keeps objects of the same cell in the
    // engine's order.
    std::ranges::stable_sort(m_objects, {}, [](const GridObject32& at) { return std::pair(at.row, at.column); });
    m_rowColors.assign(rows, kNoColor);
    m_columnColors.assign(columns, kNoColor);
}

void GridTable32::FillGridCells(ICrossTabObject* crossTab)
{
    ForEachGridBand(crossTab, [&](IGridCell& background) {
        AddBand(background);
        if (const auto position = Query<IGridCellPosition>(background))
            AddBlock(*position);
    });
}

/// A row band without a colour clears that of an earlier one; a column band without a colour changes nothing.
void GridTable32::AddBand(IGridCell& band)
{
    const OLE_COLOR color = GetOr(band, &IGridCell::get_BackgroundColor, kNoColor);
    // A background that answers IGridCellState is never tried as a column band, even if its top
    // layer flag makes it be skipped.
    if (const auto row = Query<IGridCellState>(band)) {
        if (!IsTrue(GetOr(row, &IGridCellState::get_IsTopLayer)))
            SetColor(m_rowColors, GetOr(row, &IGridCellState::get_RowIndex), color);
    } else if (const auto column = Query<IGridCellMarker>(band); column && IsColor(color)) {
        SetColor(m_columnColors, GetOr(column, &IGridCellMarker::get_ColumnIndex), color);
    }
}

void GridTable32::AddBlock(IGridCellPosition& position)
{
    // In a table of 5 rows, a block over rows 3 to 8 is cut to 3 to 4. One over rows 6 to 8
    // becomes 6 to 4 and is dropped below, so ApplyTo can index the cells unchecked.
    const Block block = {
        .firstRow = std::max(GetOr(position, &IGridCellPosition::get_FirstRow), 0L),
        .lastRow = std::min(GetOr(position, &IGridCellPosition::get_LastRow), RowCount() - 1),
        .firstColumn = std::max(GetOr(position, &IGridCellPosition::get_FirstColumn), 0L),
        .lastColumn = std::min(GetOr(position, &IGridCellPosition::get_LastColumn), ColumnCount() - 1),
        .color = GetOr(position, &IGridCellPosition::get_BackgroundColor, kNoColor),
    };
    if (block.firstRow <= block.lastRow && block.firstColumn <= block.lastColumn)
        m_blocks.push_back(block);
}

void GridTable32::MarkCornerCells() noexcept
{
    // Blocks starting at row 2, column 1 and at row 3, column 2 give 2 corner rows and 1 corner
    // column. Without blocks the limits remain and there is no corner.
    long rows = kCornerLimit;
    long columns = kCornerLimit;
    for (const Block& block : m_blocks) {
        rows = std::min(rows, block.firstRow);
        columns = std::min(columns, block.firstColumn);
    }
    m_cornerRows = rows < kCornerLimit ? rows : 0;
    m_cornerColumns = columns < kCornerLimit ? columns : 0;
}

void GridTable32::ForEachRow(const std::function<void(std::span<const GridTableCell32>)>& visit) const
{
    RowSweep<Block, std::less<>> blocks(m_blocks);
    std::vector<GridTableCell32> cells(ColumnCount());
    auto nextObject = m_objects.begin();
    for (long row = 0; row < RowCount(); ++row) {
        for (long column = 0; column < ColumnCount(); ++column) {
            const auto firstObject = nextObject;
            while (nextObject != m_objects.end() && nextObject->row == row && nextObject->column == column)
                ++nextObject;
            // Replacing the whole cell also clears the covered flag and the spans left by the
            // previous row. A column's colour wins over the row's.
            cells[column] = {.color = IsColor(m_columnColors[column]) ? m_columnColors[column] : m_rowColors[row],
                             .objects = {firstObject, nextObject},
                             .corner = row < m_cornerRows && column < m_cornerColumns};
        }
        for (const Block* block : blocks.NextRow())
            block->ApplyTo(row, cells);
        // The same vector serves the next row, so a visitor must not keep the span.
        visit(cells);
    }
}

void GridTable32::Block::ApplyTo(long row, std::span<GridTableCell32> cells) const noexcept
{
    // For rows 2 to 4 and columns 1 to 3, row 2 keeps only cell 1, with both spans 3, and rows 3
    // and 4 have all three cells covered.
    for (long column = firstColumn; column <= lastColumn; ++column)
        cells[column].covered = true;
    if (row != firstRow)
        return;
    GridTableCell32& anchor = cells[firstColumn];
    anchor.covered = false;
    // Replaces the band colour even when the block has none.
    anchor.color = color;
    anchor.rowSpan = lastRow - firstRow + 1;
    anchor.columnSpan = lastColumn - firstColumn + 1;
}

} // namespace folvane
