#pragma once

#include "com/get.h"

#include <iterator>

namespace folvane {

/// The range behind `Items` and `ReadableItems`, and its own iterator.
template <class Item, class Collection, bool kRaises>
class ItemRange {
public:
    ItemRange(Collection* collection, Position where) : m_collection(collection), m_where(where)
    {
        if (collection)
            m_count =
                kRaises ? Get(collection, &Collection::get_Count, where) : GetOr(collection, &Collection::get_Count);
    }

    ItemRange begin() const
    {
        ItemRange first = *this;
        ++first;
        return first;
    }
    std::default_sentinel_t end() const noexcept { return {}; }

    Item& operator*() const noexcept { return *m_item; }
    bool operator==(std::default_sentinel_t) const noexcept { return !m_item; }
    void operator++()
    {
        for (m_item = nullptr; !m_item && m_next < m_count; ++m_next) {
            auto item = kRaises ? Get(m_collection, &Collection::get_Item, m_next, m_where)
                                : GetOr(m_collection, &Collection::get_Item, m_next);
            if constexpr (std::is_convertible_v<decltype(item.Get()), Item*>)
                m_item = std::move(item);
            else
                m_item = Query<Item>(item);
        }
    }

private:
    ComPtr<Collection> m_collection;
    Position m_where;
    long m_count = 0;
    long m_next = 0;
    ComPtr<Item> m_item;
};

/// The items of a collection (`get_Count`, `get_Item` from 0) for a range `for`, each as an `Item&` that is
/// held for its turn. A missing collection is empty; an item that is null or is no `Item` is passed over.
/// A failing call is raised.
template <class Item, class Source>
auto Items(Source&& collection, Position where = Position::current())
{
    auto* const pointer = RawPointer(collection);
    return ItemRange<Item, std::remove_pointer_t<decltype(pointer)>, true>(pointer, where);
}

/// As `Items`, but what cannot be read is passed over too.
template <class Item, class Source>
auto ReadableItems(Source&& collection)
{
    auto* const pointer = RawPointer(collection);
    return ItemRange<Item, std::remove_pointer_t<decltype(pointer)>, false>(pointer, {});
}

} // namespace folvane
