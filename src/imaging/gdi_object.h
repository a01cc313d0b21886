#pragma once

#include <windows.h>

#include <utility>

namespace folvane {

/// Owns a GDI object. It is empty when the object could not be created.
template <class Handle = HGDIOBJ>
class CGdiObject {
public:
    using HandleType = Handle;

    CGdiObject() noexcept = default;
    explicit CGdiObject(Handle handle) noexcept : m_handle(handle) {}
    CGdiObject(CGdiObject&& other) noexcept : m_handle(other.Detach()) {}
    ~CGdiObject() { DeleteObject(); }

    CGdiObject& operator=(CGdiObject&& other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }

    Handle GetSafeHandle() const noexcept { return m_handle; }
    explicit operator bool() const noexcept { return m_handle != nullptr; }

    /// False for a null handle, which changes nothing.
    bool Attach(Handle handle) noexcept
    {
        if (handle)
            *this = CGdiObject(handle);
        return handle != nullptr;
    }

    Handle Detach() noexcept { return std::exchange(m_handle, nullptr); }

    void DeleteObject() noexcept
    {
        if (m_handle)
            ::DeleteObject(Detach());
    }

private:
    Handle m_handle = nullptr;
};

using CBitmap = CGdiObject<HBITMAP>;
using CFont = CGdiObject<HFONT>;
using CPalette = CGdiObject<HPALETTE>;
using CPen = CGdiObject<HPEN>;

class CBrush : public CGdiObject<HBRUSH> {
public:
    using CGdiObject::CGdiObject;
    explicit CBrush(COLORREF color) noexcept { CreateSolidBrush(color); }

    bool CreateSolidBrush(COLORREF color) noexcept { return Attach(::CreateSolidBrush(color)); }
};

class CRgn : public CGdiObject<HRGN> {
public:
    bool CreateRectRgn(int left, int top, int right, int bottom) noexcept
    {
        return Attach(::CreateRectRgn(left, top, right, bottom));
    }
    bool CreateRectRgnIndirect(const RECT& rect) noexcept { return Attach(::CreateRectRgnIndirect(&rect)); }
    void SetRectRgn(const RECT& rect) noexcept
    {
        ::SetRectRgn(GetSafeHandle(), rect.left, rect.top, rect.right, rect.bottom);
    }
};

} // namespace folvane
