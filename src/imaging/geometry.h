#pragma once

#include <windows.h>

// Beside their types, where templates find them.
constexpr bool operator==(const POINT& a, const POINT& b) noexcept
{
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator==(const SIZE& a, const SIZE& b) noexcept
{
    return a.cx == b.cx && a.cy == b.cy;
}
constexpr bool operator==(const RECT& a, const RECT& b) noexcept
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace folvane {

constexpr RECT RectFromPoints(POINT topLeft, POINT bottomRight) noexcept
{
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}
constexpr POINT TopLeft(const RECT& rect) noexcept
{
    return {rect.left, rect.top};
}
constexpr POINT TopRight(const RECT& rect) noexcept
{
    return {rect.right, rect.top};
}
constexpr POINT BottomLeft(const RECT& rect) noexcept
{
    return {rect.left, rect.bottom};
}
constexpr POINT BottomRight(const RECT& rect) noexcept
{
    return {rect.right, rect.bottom};
}

int RectWidth(const RECT& rect) noexcept;
int RectHeight(const RECT& rect) noexcept;
RECT Normalized(const RECT& rect) noexcept;
/// Each side moves outward, or inward, by the same side of `margins`.
RECT Inflated(const RECT& rect, const RECT& margins) noexcept;
RECT Deflated(const RECT& rect, const RECT& margins) noexcept;
RECT Moved(const RECT& rect, POINT offset) noexcept;

/// value × numerator / denominator, rounded half away from zero; -1 for a zero denominator and on overflow.
int MulDivRound(int value, int numerator, int denominator) noexcept;
RECT ScaleRect(const RECT& rect, int numerator, int denominator) noexcept;

/// Windows 9x draws with 16-bit coordinates, so these hold values within ±32000; a rectangle only on that platform.
int ClampCoordinate(int value) noexcept;
POINT ClampCoordinate(POINT point) noexcept;
RECT ClampCoordinate(const RECT& rect, bool isWin9x) noexcept;

/// A rectangle whose content is turned by 90 or 270 degrees. Any other angle turns nothing.
struct RotationFrame {
    int left;
    int top;
    int right;
    int bottom;
    int angle;

    POINT Turn(POINT point) const noexcept;
    POINT TurnBack(POINT point) const noexcept;
    RECT Turn(const RECT& rect) const noexcept;
    RECT TurnBack(const RECT& rect) const noexcept;
};

} // namespace folvane
