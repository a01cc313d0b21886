/*
 * Wraps a GDI device context: drawing calls pass to GDI, while selecting an object also records
 * the one it displaced, so that a caller can put it back. Those records end when the handle is
 * detached or deleted. Drag frames are drawn by inverting pixels through a region and a brush, so
 * drawing the same frame again with the same brush removes it.
 */
#include "imaging/device_context.h"

#include "imaging/geometry.h"

#include <mutex>

namespace folvane {

namespace {

void Toggle(CRgn& region, const CRgn& other) noexcept
{
    CombineRgn(region.GetSafeHandle(), region.GetSafeHandle(), other.GetSafeHandle(), RGN_XOR);
}

CRgn FrameRegion(const DragFrame& frame) noexcept
{
    const SIZE side = frame.thickness;
    RECT interior = Deflated(frame.rect, {side.cx, side.cy, side.cx, side.cy});
    // A frame thicker than half its rectangle turns the interior inside out, and the intersection
    // makes that empty, which leaves the frame solid: a width of 3 with thickness 2 puts the
    // interior's left at 2 and its right at 1.
    IntersectRect(&interior, &interior, &frame.rect);

    CRgn region, hole;
    region.CreateRectRgnIndirect(frame.rect);
    hole.CreateRectRgnIndirect(interior);
    // The hole lies within the rectangle, so exclusive-or cuts it out.
    Toggle(region, hole);
    return region;
}

} // namespace

CDC CDC::CreateCompatibleDC(const CDC* other) noexcept
{
    return CDC(::CreateCompatibleDC(other ? other->m_handle : nullptr));
}

bool CDC::Attach(HDC handle) noexcept
{
    if (!handle)
        return false;
    DeleteDC();
    m_handle = handle;
    return true;
}

HDC CDC::Detach() noexcept
{
    // Pointers that SelectObject gave earlier end here, even if the caller goes on using the
    // handle.
    m_pens.DeleteAll();
    m_brushes.DeleteAll();
    m_fonts.DeleteAll();
    m_bitmaps.DeleteAll();
    m_others.DeleteAll();
    return std::exchange(m_handle, nullptr);
}

void CDC::DeleteDC() noexcept
{
    // Detach clears m_handle, so a second call does nothing. CWindowDC detaches in its own
    // destructor, which keeps the base destructor from deleting a context that was already
    // released.
    if (m_handle)
        ::DeleteDC(Detach());
}

template <class Object>
const Object* CDC::SelectOrFallBack(SelectionWrapperArray<Object>& remembered, const Object& object, int stockIndex)
{
    const Object* const previous = remembered.Remember(::SelectObject(m_handle, object.GetSafeHandle()));
    // The result stays null after the fallback, so a Selection restores nothing and the stock
    // object remains selected.
    if (!previous)
        SelectStockObject(stockIndex);
    return previous;
}

const CPen* CDC::SelectObject(const CPen& pen)
{
    return SelectOrFallBack(m_pens, pen, BLACK_PEN);
}

const CBrush* CDC::SelectObject(const CBrush& brush)
{
    return SelectOrFallBack(m_brushes, brush, WHITE_BRUSH);
}

const CFont* CDC::SelectObject(const CFont& font)
{
    // Text keeps its font when a new one could not be made.
    if (!font)
        return nullptr;
    return SelectOrFallBack(m_fonts, font, DEVICE_DEFAULT_FONT);
}

const CBitmap* CDC::SelectObject(const CBitmap& bitmap)
{
    return m_bitmaps.Remember(::SelectObject(m_handle, bitmap.GetSafeHandle()));
}

const CGdiObject<>* CDC::SelectObject(const CGdiObject<>& object)
{
    return m_others.Remember(::SelectObject(m_handle, object.GetSafeHandle()));
}

const CGdiObject<>* CDC::SelectStockObject(int index)
{
    return m_others.Remember(::SelectObject(m_handle, GetStockObject(index)));
}

bool CDC::PatBlt(int x, int y, int width, int height, DWORD operation) noexcept
{
    return ::PatBlt(m_handle, x, y, width, height, operation);
}

bool CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY,
                 DWORD operation) noexcept
{
    // A null source serves the operations that read none, such as PATCOPY.
    return ::BitBlt(m_handle, x, y, width, height, source ? source->m_handle : nullptr, sourceX, sourceY, operation);
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color) noexcept
{
    SetBkColor(m_handle, color);
    // Opaque output of no text fills the rectangle with the background colour and needs no brush.
    ExtTextOut({}, ETO_OPAQUE, &rect, {}, nullptr);
}

POINT CDC::MoveTo(POINT point) noexcept
{
    POINT previous{};
    MoveToEx(m_handle, point.x, point.y, &previous);
    return previous;
}

bool CDC::Rectangle(const RECT& rect) noexcept
{
    return ::Rectangle(m_handle, rect.left, rect.top, rect.right, rect.bottom);
}

int CDC::IntersectClipRect(const RECT& rect) noexcept
{
    return ::IntersectClipRect(m_handle, rect.left, rect.top, rect.right, rect.bottom);
}

bool CDC::ExtTextOut(POINT at, UINT options, const RECT* rect, std::wstring_view text, const int* spacing) noexcept
{
    return ::ExtTextOutW(m_handle, at.x, at.y, options, rect, text.data(), static_cast<UINT>(text.size()), spacing);
}

SIZE CDC::GetTextExtent(std::wstring_view text) const noexcept
{
    SIZE extent{};
    GetTextExtentPoint32W(m_handle, text.data(), static_cast<int>(text.size()), &extent);
    return extent;
}

POINT CDC::GetViewportOrg() const noexcept
{
    POINT origin{};
    GetViewportOrgEx(m_handle, &origin);
    return origin;
}

SIZE CDC::GetViewportExt() const noexcept
{
    SIZE extent{};
    GetViewportExtEx(m_handle, &extent);
    return extent;
}

SIZE CDC::GetWindowExt() const noexcept
{
    SIZE extent{};
    GetWindowExtEx(m_handle, &extent);
    return extent;
}

SIZE CDC::SetViewportExt(SIZE extent) noexcept
{
    SIZE previous{};
    SetViewportExtEx(m_handle, extent.cx, extent.cy, &previous);
    return previous;
}

SIZE CDC::SetWindowExt(SIZE extent) noexcept
{
    SIZE previous{};
    SetWindowExtEx(m_handle, extent.cx, extent.cy, &previous);
    return previous;
}

const CBrush& CDC::GetHalftoneBrush()
{
    static std::mutex mutex;
    static CBrush brush;
    // Test and creation share the lock, so threads that arrive together at the first use make one
    // brush between them.
    const std::lock_guard lock(mutex);
    if (!brush) {
        // Rows of 01 and 10 bits alternate into a checkerboard. Each row of 8 pixels takes up a
        // whole WORD, whose two bytes are equal, so their order does not matter.
        constexpr WORD kRows[] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
        const CBitmap pattern(CreateBitmap(std::size(kRows), std::size(kRows), 1, 1, kRows));
        brush.Attach(CreatePatternBrush(pattern.GetSafeHandle()));
    }
    return brush;
}

void CDC::DrawDragRect(const DragFrame& frame, const DragFrame* last)
{
    const CBrush& brush = frame.brush ? *frame.brush : GetHalftoneBrush();
    CRgn update = FrameRegion(frame);
    // Inverting with another brush would not undo the old frame, so it is taken away whole with
    // its own. With one brush, a frame 2 thick that moves right by 1 inverts only columns 0 and 2
    // along its left side; column 1 belongs to both.
    if (last && last->brush && last->brush->GetSafeHandle() != brush.GetSafeHandle())
        InvertRegion(FrameRegion(*last), *last->brush);
    else if (last)
        Toggle(update, FrameRegion(*last)); // what both frames cover stays, so nothing flickers
    InvertRegion(update, brush);
}

void CDC::InvertRegion(const CRgn& region, const CBrush& brush)
{
    const Selection selection(*this, brush);
    SelectClipRgn(m_handle, region.GetSafeHandle());
    RECT box{};
    // The clip region is in device units, while the box comes back in the logical units that
    // PatBlt takes.
    GetClipBox(m_handle, &box);
    PatBlt(box.left, box.top, RectWidth(box), RectHeight(box), PATINVERT);
    SelectClipRgn(m_handle, nullptr);
}

} // namespace folvane
