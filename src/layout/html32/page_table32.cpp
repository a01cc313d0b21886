#include "layout/html32/page_table32.h"

#include <algorithm>

namespace folvane {

namespace {

/// Sorts by position. Of equal positions the one added last stays.
template <class Boundary>
void Normalize(std::vector<Boundary>& boundaries)
{
    std::ranges::stable_sort(boundaries, {}, &Boundary::position);
    const auto keptEnd = std::unique(boundaries.rbegin(), boundaries.rend(),
                                     [](const Boundary& a, const Boundary& b) { return a.position == b.position; });
    boundaries.erase(boundaries.begin(), keptEnd.base());
}

/// Most edges repeat one that is already there, so the list is merged before it is allowed to grow.
template <class Boundary>
void Add(std::vector<Boundary>& boundaries, const Boundary& boundary)
{
    constexpr size_t kLeastRoom = 256;
    if (boundaries.size() == boundaries.capacity()) {
        Normalize(boundaries);
        boundaries.reserve(std::max(kLeastRoom, 4 * boundaries.size()));
    }
    boundaries.push_back(boundary);
}

/// The index of the first boundary at or behind `position`. Objects of one section mostly share their edges with the
/// object before, so `hint` is tried first; positions are unique once the boundaries are normalised.
template <class Boundary>
long IndexOfPosition(const std::vector<Boundary>& boundaries, Twips position, long hint) noexcept
{
    const size_t count = boundaries.size();
    if (static_cast<size_t>(hint) < count && boundaries[hint].position == position)
        return hint;
    if (count == 0)
        return 0;
    // A binary search without branches on the comparison, which a processor cannot predict here.
    const Boundary* first = boundaries.data();
    for (size_t length = count; length > 1;) {
        const size_t half = length / 2;
        first += first[half].position < position ? half : 0;
        length -= half;
    }
    return static_cast<long>(first - boundaries.data()) + (first->position < position ? 1 : 0);
}

} // namespace

void PageTable32::AddCorner(Twips x, Twips y, OLE_COLOR rowColor)
{
    Add(m_columns, {x});
    Add(m_rows, {y, rowColor});
}

void PageTable32::AddObject(PageTableCell32 cell, OLE_COLOR rowColor)
{
    AddCorner(cell.area.left, cell.area.top, rowColor);
    AddCorner(cell.area.Right(), cell.area.Bottom(), rowColor);
    m_cells.push_back(std::move(cell));
}

void PageTable32::PlaceCells()
{
    Normalize(m_columns);
    Normalize(m_rows);
    ComputeColumnWidths();
    // The hints are where the cell before ended and began.
    long columnEnd = 0;
    long row = 0;
    long rowEnd = 0;
    for (PageTableCell32& cell : m_cells) {
        cell.column = IndexOfPosition(m_columns, cell.area.left, columnEnd);
        columnEnd = IndexOfPosition(m_columns, cell.area.Right(), cell.column);
        cell.columnSpan = columnEnd - cell.column;
        row = cell.row = IndexOfPosition(m_rows, cell.area.top, row);
        rowEnd = IndexOfPosition(m_rows, cell.area.Bottom(), rowEnd);
        cell.rowSpan = rowEnd - cell.row;
    }
}

void PageTable32::ComputeColumnWidths() noexcept
{
    if (m_columns.empty())
        return;
    // The whole width is measured from the page's left edge, unless the table ends before it gets there.
    const Twips right = m_columns.back().position;
    const Twips whole = right > 0 ? right : right - m_columns.front().position;
    for (size_t index = 0; index + 1 < m_columns.size(); ++index)
        m_columns[index].width = (m_columns[index + 1].position - m_columns[index].position) * 100.0 / whole;
}

} // namespace folvane
