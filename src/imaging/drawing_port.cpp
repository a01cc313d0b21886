#include "imaging/drawing_port.h"

#include "text/number_text.h"

#include <string>

namespace folvane {

namespace {

constexpr size_t kMaxDocumentName = 255;

SIZE Capabilities(const CDC& dc, int horizontal, int vertical) noexcept
{
    return {GetDeviceCaps(dc.Get(), horizontal), GetDeviceCaps(dc.Get(), vertical)};
}

} // namespace

std::optional<RECT> PrinterMargins(SIZE paper, SIZE offset, SIZE printable) noexcept
{
    const RECT margins{offset.cx, offset.cy, ClampToInt(0LL + paper.cx - offset.cx - printable.cx),
                       ClampToInt(0LL + paper.cy - offset.cy - printable.cy)};
    return margins.right < 0 || margins.bottom < 0 ? std::nullopt : std::optional(margins);
}

CSPort::CSPort(CDC& dc, PortScale scale, POINT origin, bool isWin9x) noexcept : m_isWin9x(isWin9x)
{
    Init(dc, scale, origin);
}

void CSPort::Init(CDC& dc, PortScale scale, POINT origin) noexcept
{
    m_dc = &dc;
    m_scale = scale;
    m_origin = origin;
    UpdateMapping();
}

void CSPort::UpdateMapping() noexcept
{
    if (m_dc)
        m_mapping = GetMapping(*m_dc, true);
}

void CSPort::OffsetOrigin(POINT offset) noexcept
{
    m_origin = {ClampToInt(0LL + m_origin.x + offset.x), ClampToInt(0LL + m_origin.y + offset.y)};
    UpdateMapping();
}

CDC* CSPort::Detach() noexcept
{
    m_measurePort = nullptr;
    return std::exchange(m_dc, nullptr);
}

PortMapping CSPort::GetMapping(const CDC& dc, bool withScale) const noexcept
{
    const SIZE resolution = Capabilities(dc, LOGPIXELSX, LOGPIXELSY);
    return withScale ? PortMapping::For(resolution, m_scale, m_origin) : PortMapping::For(resolution, {}, {});
}

POINT CSPort::LPtoDP(POINT point) const noexcept
{
    point = m_mapping.LPtoDP(point);
    if (m_dc)
        ::LPtoDP(m_dc->Get(), &point, 1);
    return point;
}

POINT CSPort::DPtoLP(POINT point) const noexcept
{
    if (m_dc)
        ::DPtoLP(m_dc->Get(), &point, 1);
    return m_mapping.DPtoLP(point);
}

RECT CSPort::LPtoDP(const RECT& rect) const noexcept
{
    return RectFromPoints(LPtoDP(TopLeft(rect)), LPtoDP(BottomRight(rect)));
}

RECT CSPort::DPtoLP(const RECT& rect) const noexcept
{
    return RectFromPoints(DPtoLP(TopLeft(rect)), DPtoLP(BottomRight(rect)));
}

void CSPort::SetBoundsFromWindow(HWND window) noexcept
{
    m_bounds = {};
    RECT client;
    if (!window || !GetClientRect(window, &client))
        return;
    // The client area starts at the device's (0, 0), so both origins shift it the other way.
    const POINT viewport = m_dc->GetViewportOrg();
    m_bounds = m_mapping.DPtoLP(Moved(client, {-viewport.x, -viewport.y}));
}

bool CSPort::Rectangle(const RECT& rect) noexcept
{
    return m_dc->Rectangle(m_mapping.LPtoDP(rect));
}

bool CSPort::FillRect(const RECT& rect, const CBrush* brush) noexcept
{
    const RECT device = m_mapping.LPtoDP(rect);
    return ::FillRect(m_dc->Get(), &device, brush ? brush->GetSafeHandle() : nullptr);
}

void CSPort::DrawFocusRect(const RECT* first, const RECT* second) noexcept
{
    for (const RECT* rect : {second, first}) {
        if (rect) {
            const RECT device = m_mapping.LPtoDP(*rect);
            ::DrawFocusRect(m_dc->Get(), &device);
        }
    }
}

COLORREF CSPort::SetPixel(POINT point, COLORREF color, const RotationFrame* frame) noexcept
{
    const POINT device = m_mapping.LPtoDP(frame ? frame->Turn(point) : point);
    return ::SetPixel(m_dc->Get(), device.x, device.y, color);
}

POINT CSPort::MoveTo(POINT point) noexcept
{
    return m_mapping.DPtoLP(m_dc->MoveTo(m_mapping.LPtoDP(point)));
}

bool CSPort::LineTo(POINT point) noexcept
{
    const POINT device = m_mapping.LPtoDP(point);
    return ::LineTo(m_dc->Get(), device.x, device.y);
}

bool CSPort::DrawBitmap(const CBitmap& bitmap, POINT at)
{
    CDC memory = CDC::CreateCompatibleDC(m_dc);
    const Selection selection(memory, bitmap);
    BITMAP description{};
    if (!selection || !GetObjectW(bitmap.GetSafeHandle(), sizeof(description), &description))
        return false;
    const POINT device = m_mapping.LPtoDP(at);
    return m_dc->BitBlt(device.x, device.y, description.bmWidth, description.bmHeight, &memory, 0, 0, SRCCOPY);
}

int CSPort::IntersectClipRect(const RECT& rect) noexcept
{
    return m_dc->IntersectClipRect(DeviceClipRect(rect));
}

bool CSPort::RectVisible(const RECT& rect) const noexcept
{
    const RECT device = m_mapping.LPtoDP(rect);
    return ::RectVisible(m_dc->Get(), &device);
}

bool CSPort::PtVisible(POINT point) const noexcept
{
    const POINT device = m_mapping.LPtoDP(point);
    return ::PtVisible(m_dc->Get(), device.x, device.y);
}

std::optional<RECT> CSPort::GetClipBox() const noexcept
{
    RECT device;
    return ::GetClipBox(m_dc->Get(), &device) == ERROR ? std::nullopt : std::optional(m_mapping.DPtoLP(device));
}

bool CSPort::StartDoc(std::wstring_view name, const wchar_t* outputFile)
{
    const std::wstring shortName(name.substr(0, kMaxDocumentName));
    const DOCINFOW document{.cbSize = sizeof(document), .lpszDocName = shortName.c_str(), .lpszOutput = outputFile};
    return ::StartDocW(m_dc->Get(), &document) > 0;
}

bool CSPort::EndDoc(bool abort) noexcept
{
    if (!abort)
        return ::EndDoc(m_dc->Get()) > 0;
    AbortDoc(m_dc->Get());
    return true;
}

std::optional<RECT> CSPort::GetPrinterMargins() const noexcept
{
    return PrinterMargins(GetPhysicalSize(), GetPhysicalOffset(), GetPrintableSize());
}

SIZE CSPort::DeviceSize(int horizontalCapability, int verticalCapability) const noexcept
{
    return m_mapping.DPtoLP(Capabilities(*m_dc, horizontalCapability, verticalCapability));
}

} // namespace folvane
