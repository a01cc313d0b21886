#pragma once

#include "com/scope_exit.h"
#include "imaging/gdi_object.h"
#include "imaging/selection_wrapper_array.h"

#include <string_view>

namespace folvane {

/// The outline that follows the mouse while something is dragged. Without a brush it is drawn in halftone.
struct DragFrame {
    RECT rect;
    SIZE thickness;
    const CBrush* brush = nullptr;
};

/// Owns a device context.
class CDC {
public:
    CDC() noexcept = default;
    explicit CDC(HDC handle) noexcept : m_handle(handle) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    ~CDC() { DeleteDC(); }

    static CDC ForDisplay() noexcept { return CDC(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr)); }
    /// A memory context like `other`, or like the screen.
    static CDC CreateCompatibleDC(const CDC* other = nullptr) noexcept;

    HDC Get() const noexcept { return m_handle; }
    explicit operator bool() const noexcept { return m_handle != nullptr; }

    /// False for a null handle, which changes nothing.
    bool Attach(HDC handle) noexcept;
    HDC Detach() noexcept;
    void DeleteDC() noexcept;

    /// Each gives the object that was selected before, in a wrapper that lives as long as the context; null when GDI
    /// refuses the new one. A refused pen, brush or font is replaced by the stock one; an empty font selects nothing.
    const CPen* SelectObject(const CPen& pen);
    const CBrush* SelectObject(const CBrush& brush);
    const CFont* SelectObject(const CFont& font);
    const CBitmap* SelectObject(const CBitmap& bitmap);
    const CGdiObject<>* SelectObject(const CGdiObject<>& object);
    const CGdiObject<>* SelectStockObject(int index);

    int SaveDC() noexcept { return ::SaveDC(m_handle); }
    bool RestoreDC(int savedState) noexcept { return ::RestoreDC(m_handle, savedState); }

    bool PatBlt(int x, int y, int width, int height, DWORD operation) noexcept;
    bool BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY,
                DWORD operation) noexcept;
    /// Leaves `color` as the background colour.
    void FillSolidRect(const RECT& rect, COLORREF color) noexcept;
    /// Gives the previous position.
    POINT MoveTo(POINT point) noexcept;
    bool Rectangle(const RECT& rect) noexcept;
    int IntersectClipRect(const RECT& rect) noexcept;
    bool ExtTextOut(POINT at, UINT options, const RECT* rect, std::wstring_view text, const int* spacing) noexcept;

    SIZE GetTextExtent(std::wstring_view text) const noexcept;
    POINT GetViewportOrg() const noexcept;
    SIZE GetViewportExt() const noexcept;
    SIZE GetWindowExt() const noexcept;
    /// Both give the previous extent.
    SIZE SetViewportExt(SIZE extent) noexcept;
    SIZE SetWindowExt(SIZE extent) noexcept;

    static const CBrush& GetHalftoneBrush();

    /// Inverts `frame` and takes `last` away again. `last` without a brush was drawn with that of `frame`.
    void DrawDragRect(const DragFrame& frame, const DragFrame* last = nullptr);

private:
    template <class Object>
    const Object* SelectOrFallBack(SelectionWrapperArray<Object>& remembered, const Object& object, int stockIndex);
    void InvertRegion(const CRgn& region, const CBrush& brush);

    HDC m_handle = nullptr;
    SelectionWrapperArray<CPen> m_pens;
    SelectionWrapperArray<CBrush> m_brushes;
    SelectionWrapperArray<CFont> m_fonts;
    SelectionWrapperArray<CBitmap> m_bitmaps;
    SelectionWrapperArray<CGdiObject<>> m_others;
};

/// The context of a whole window, or of the screen.
class CWindowDC : public CDC {
public:
    explicit CWindowDC(HWND window = nullptr) noexcept : CDC(GetWindowDC(window)), m_window(window) {}
    ~CWindowDC() { ReleaseDC(m_window, Detach()); }

private:
    HWND m_window;
};

/// Keeps an object selected for a scope. False when GDI refused it.
template <class Object>
class [[nodiscard]] Selection {
public:
    Selection(CDC& dc, const Object& object) : m_dc(dc), m_previous(dc.SelectObject(object)) {}
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection()
    {
        if (m_previous)
            ::SelectObject(m_dc.Get(), m_previous->GetSafeHandle());
    }

    explicit operator bool() const noexcept { return m_previous != nullptr; }

private:
    CDC& m_dc;
    const Object* m_previous;
};

/// Keeps a palette, which may be empty, selected and realised for a scope.
inline auto UsePalette(CDC& dc, const CPalette& palette, bool inBackground = false) noexcept
{
    const HPALETTE previous = palette ? SelectPalette(dc.Get(), palette.GetSafeHandle(), inBackground) : nullptr;
    if (previous)
        RealizePalette(dc.Get());
    return ScopeExit([handle = dc.Get(), previous] {
        if (previous) {
            SelectPalette(handle, previous, TRUE);
            RealizePalette(handle);
        }
    });
}

} // namespace folvane
