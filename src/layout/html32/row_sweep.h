#pragma once

#include <algorithm>
#include <vector>

namespace folvane {

/// Goes down the rows of a table and knows which items reach into the current one, so that an item which spans
/// many rows is still stored once. An `Item` has `FirstRow()` and `LastRow()`; `Order` sorts pointers to items.
template <class Item, class Order>
class RowSweep {
public:
    explicit RowSweep(const std::vector<Item>& items)
    {
        m_byFirstRow.reserve(items.size());
        for (const Item& item : items)
            m_byFirstRow.push_back(&item);
        std::ranges::sort(m_byFirstRow, [](const Item* a, const Item* b) {
            return a->FirstRow() != b->FirstRow() ? a->FirstRow() < b->FirstRow() : Order()(a, b);
        });
    }

    /// The items of row 0, then of row 1 and so on, each time sorted by `Order`.
    const std::vector<const Item*>& NextRow()
    {
        const long row = m_nextRow++;
        const auto first = m_byFirstRow.begin() + m_started;
        const auto last = std::find_if(first, m_byFirstRow.end(), [&](auto item) { return item->FirstRow() > row; });
        m_started += last - first;

        m_continued.swap(m_current);
        std::erase_if(m_continued, [&](const Item* item) { return item->LastRow() < row; });
        m_current.clear();
        std::merge(m_continued.begin(), m_continued.end(), first, last, std::back_inserter(m_current), Order());
        return m_current;
    }

private:
    std::vector<const Item*> m_byFirstRow;
    size_t m_started = 0;
    long m_nextRow = 0;
    std::vector<const Item*> m_current;
    std::vector<const Item*> m_continued;
};

} // namespace folvane
