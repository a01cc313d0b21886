#pragma once

#include "com/platform.h"
#include "imaging/device_context.h"
#include "imaging/geometry.h"
#include "imaging/port_mapping.h"

#include <optional>
#include <vector>

namespace folvane {

struct TextOutOptions {
    UINT options = 0;
    std::optional<RECT> clip;
    /// The width of each character, or none.
    std::span<const int> spacing;
    UINT alignment = TA_LEFT | TA_TOP;
};

struct TextExtents {
    /// The characters that fit into the maximum width; all of them when there is none.
    size_t fitCount = 0;
    /// One entry more than `fitCount`, the last being the total: where each character starts or, when asked for, how
    /// wide it is.
    std::vector<int> extents;
    SIZE size = {};
};

/// The space around the printable area of a sheet. Nothing when that area reaches beyond the paper.
std::optional<RECT> PrinterMargins(SIZE paper, SIZE offset, SIZE printable) noexcept;

/// A drawing surface in twips, with a zoom and an origin, over a device context that it borrows.
/// A port without a context converts everything to -1 and must not draw or measure.
class CSPort {
public:
    CSPort() noexcept = default;
    explicit CSPort(CDC& dc, PortScale scale = {}, POINT origin = {}, bool isWin9x = IsWin9xPlatform()) noexcept;

    void Init(CDC& dc, PortScale scale = {}, POINT origin = {}) noexcept;
    void UpdateMapping() noexcept;
    void OffsetOrigin(POINT offset) noexcept;
    CDC* Detach() noexcept;

    /// Text is measured on this port when there is one, so that the screen breaks lines where the printer does.
    void SetMeasurePort(const CSPort* port) noexcept { m_measurePort = port; }

    PortScale GetScale() const noexcept { return m_scale; }
    const PortMapping& GetMapping() const noexcept { return m_mapping; }
    const PortMapping& GetMeasureMapping() const noexcept { return Measuring().m_mapping; }
    /// The mapping that this port would have on another context, with or without its zoom and origin.
    PortMapping GetMapping(const CDC& dc, bool withScale) const noexcept;

    /// The port's conversions together with the context's own mapping mode.
    POINT LPtoDP(POINT point) const noexcept;
    POINT DPtoLP(POINT point) const noexcept;
    RECT LPtoDP(const RECT& rect) const noexcept;
    RECT DPtoLP(const RECT& rect) const noexcept;

    const RECT& GetBounds() const noexcept { return m_bounds; }
    void SetBoundsFromWindow(HWND window) noexcept;

    bool Rectangle(const RECT& rect) noexcept;
    bool FillRect(const RECT& rect, const CBrush* brush) noexcept;
    /// Draws `second`, then `first`.
    void DrawFocusRect(const RECT* first, const RECT* second) noexcept;
    COLORREF SetPixel(POINT point, COLORREF color, const RotationFrame* frame = nullptr) noexcept;
    /// Gives the previous position.
    POINT MoveTo(POINT point) noexcept;
    bool LineTo(POINT point) noexcept;
    /// The bitmap keeps its size in pixels.
    bool DrawBitmap(const CBitmap& bitmap, POINT at);

    int IntersectClipRect(const RECT& rect) noexcept;
    bool RectVisible(const RECT& rect) const noexcept;
    bool PtVisible(POINT point) const noexcept;
    std::optional<RECT> GetClipBox() const noexcept;

    bool SelectStockObject(int index) { return m_dc->SelectStockObject(index) != nullptr; }
    const CPen* SelectPen(const CPen& pen) { return m_dc->SelectObject(pen); }
    const CBrush* SelectBrush(const CBrush& brush) { return m_dc->SelectObject(brush); }

    bool TextOut(POINT at, std::wstring_view text, const TextOutOptions& how = {});
    bool TextOut(POINT at, std::string_view text, const TextOutOptions& how = {});
    SIZE GetTextExtent(std::wstring_view text, size_t maxCount = SIZE_MAX) const noexcept;
    SIZE GetTextExtent(std::string_view text, size_t maxCount = SIZE_MAX) const;
    std::optional<TextExtents> GetTextExtentEx(std::wstring_view text, std::optional<int> maxWidth,
                                               bool perCharacter) const;

    bool StartDoc(std::wstring_view name, const wchar_t* outputFile = nullptr);
    bool EndDoc(bool abort = false) noexcept;
    bool StartPage() noexcept { return ::StartPage(m_dc->Get()) > 0; }
    bool EndPage() noexcept { return ::EndPage(m_dc->Get()) > 0; }
    SIZE GetPhysicalOffset() const noexcept { return DeviceSize(PHYSICALOFFSETX, PHYSICALOFFSETY); }
    SIZE GetPrintableSize() const noexcept { return DeviceSize(HORZRES, VERTRES); }
    SIZE GetPhysicalSize() const noexcept { return DeviceSize(PHYSICALWIDTH, PHYSICALHEIGHT); }
    std::optional<RECT> GetPrinterMargins() const noexcept;

private:
    const CSPort& Measuring() const noexcept { return m_measurePort ? *m_measurePort : *this; }
    RECT DeviceClipRect(const RECT& rect) const noexcept { return ClampCoordinate(m_mapping.LPtoDP(rect), m_isWin9x); }
    SIZE DeviceSize(int horizontalCapability, int verticalCapability) const noexcept;
    UINT AnsiCodePage() const noexcept { return m_isWin9x ? CP_ACP : CP_THREAD_ACP; }

    RECT m_bounds = {};
    CDC* m_dc = nullptr;
    const CSPort* m_measurePort = nullptr;
    PortScale m_scale;
    POINT m_origin = {};
    PortMapping m_mapping;
    bool m_isWin9x = IsWin9xPlatform();
};

} // namespace folvane
