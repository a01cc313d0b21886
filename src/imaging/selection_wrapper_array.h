#pragma once

#include <windows.h>

#include <forward_list>

namespace folvane {

/// Wrappers for the objects of one kind that a device context had selected before. It owns the wrappers, whose
/// addresses are stable, but never the GDI objects behind them.
template <class Object>
class SelectionWrapperArray {
public:
    SelectionWrapperArray() noexcept = default;
    ~SelectionWrapperArray() { DeleteAll(); }

    /// The same handle always gives the same wrapper; null for a null handle.
    const Object* Remember(HGDIOBJ handle)
    {
        if (!handle)
            return nullptr;
        for (const Object& wrapper : m_wrappers) {
            if (wrapper.GetSafeHandle() == handle)
                return &wrapper;
        }
        return &m_wrappers.emplace_front(static_cast<typename Object::HandleType>(handle));
    }

    void DeleteAll() noexcept
    {
        for (Object& wrapper : m_wrappers)
            wrapper.Detach();
        m_wrappers.clear();
    }

private:
    std::forward_list<Object> m_wrappers;
};

} // namespace folvane
