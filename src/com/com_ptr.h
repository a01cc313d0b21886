#pragma once

#include <windows.h>

#include <unknwn.h>

#include <concepts>
#include <cstddef>
#include <utility>

namespace folvane {

/// Owns one reference to a COM interface.
template <class Interface>
class ComPtr {
public:
    ComPtr() noexcept = default;
    ComPtr(std::nullptr_t) noexcept {}
    /// Takes a reference of its own; see `Adopt` for one that is already counted.
    ComPtr(Interface* pointer) noexcept : m_pointer(pointer)
    {
        if (m_pointer)
            m_pointer->AddRef();
    }
    ComPtr(const ComPtr& other) noexcept : ComPtr(other.m_pointer) {}
    ComPtr(ComPtr&& other) noexcept : m_pointer(other.Detach()) {}
    template <class Other>
    requires std::convertible_to<Other*, Interface*> ComPtr(ComPtr<Other> other)
    noexcept : m_pointer(other.Detach()) {}
    ~ComPtr()
    {
        if (m_pointer)
            m_pointer->Release();
    }

    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        return *this;
    }

    /// As assignment, but does not touch the count when the pointer is the one already held.
    void Assign(Interface* pointer) noexcept
    {
        if (pointer != m_pointer)
            *this = pointer;
    }

    static ComPtr Adopt(Interface* pointer) noexcept
    {
        ComPtr owner;
        owner.m_pointer = pointer;
        return owner;
    }

    Interface* Get() const noexcept { return m_pointer; }
    Interface* operator->() const noexcept { return m_pointer; }
    Interface& operator*() const noexcept { return *m_pointer; }
    explicit operator bool() const noexcept { return m_pointer != nullptr; }
    bool operator==(const ComPtr&) const noexcept = default;

    /// Lets go of what is held and gives the address for an out-parameter.
    Interface** Put() noexcept
    {
        *this = nullptr;
        return &m_pointer;
    }
    void** PutVoid() noexcept { return reinterpret_cast<void**>(Put()); }

    [[nodiscard]] Interface* Detach() noexcept { return std::exchange(m_pointer, nullptr); }

private:
    Interface* m_pointer = nullptr;
};

/// The plain pointer behind a reference, a pointer or a `ComPtr`, so that helpers accept all three.
template <class Source>
auto* RawPointer(Source& source) noexcept
{
    if constexpr (std::is_pointer_v<Source>)
        return source;
    else if constexpr (std::is_base_of_v<IUnknown, Source>)
        return &source;
    else
        return source.Get();
}

/// Null when the source is null or does not answer for the interface.
template <class Interface, class Source>
ComPtr<Interface> Query(Source&& source) noexcept
{
    void* answer = nullptr;
    auto* const object = RawPointer(source);
    if (!object || FAILED(object->QueryInterface(__uuidof(Interface), &answer)))
        return nullptr;
    return ComPtr<Interface>::Adopt(static_cast<Interface*>(answer));
}

} // namespace folvane
