/*
 * Does the arithmetic on Windows points and rectangles: sizes, margins, scaling, coordinate limits
 * and quarter turns. Coordinates are added and subtracted through Sum and Difference, which work
 * in 64 bits and pass the result to ClampToInt. The rectangle forms of scaling, clamping and
 * turning apply the number or point form to the sides or corners. Nothing here keeps state, and
 * only Normalized sorts the sides.
 */
#include "imaging/geometry.h"

#include "text/number_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace folvane {

namespace {

constexpr int kMaxWin9xCoordinate = 32000;
constexpr int kQuarterTurn = 90;
constexpr int kThreeQuarterTurn = 270;

int Sum(long long a, long long b) noexcept
{
    return ClampToInt(a + b);
}

int Difference(long long a, long long b) noexcept
{
    return ClampToInt(a - b);
}

} // namespace

int RectWidth(const RECT& rect) noexcept
{
    return Difference(rect.right, rect.left);
}

int RectHeight(const RECT& rect) noexcept
{
    return Difference(rect.bottom, rect.top);
}

RECT Normalized(const RECT& rect) noexcept
{
    const auto [left, right] = std::minmax(rect.left, rect.right);
    const auto [top, bottom] = std::minmax(rect.top, rect.bottom);
    return {left, top, right, bottom};
}

RECT Inflated(const RECT& rect, const RECT& margins) noexcept
{
    return {Difference(rect.left, margins.left), Difference(rect.top, margins.top), Sum(rect.right, margins.right),
            Sum(rect.bottom, margins.bottom)};
}

// Margins wider than the rectangle make its sides cross: 0 to 10 with margins of 6 gives left 6
// and right 4.
RECT Deflated(const RECT& rect, const RECT& margins) noexcept
{
    return {Sum(rect.left, margins.left), Sum(rect.top, margins.top), Difference(rect.right, margins.right),
            Difference(rect.bottom, margins.bottom)};
}

RECT Moved(const RECT& rect, POINT offset) noexcept
{
    return {Sum(rect.left, offset.x), Sum(rect.top, offset.y), Sum(rect.right, offset.x), Sum(rect.bottom, offset.y)};
}

int MulDivRound(int value, int numerator, int denominator) noexcept
{
    if (denominator == 0)
        return -1;
    const long long product = 1LL * value * numerator;
    const long long divisor = std::llabs(denominator);
    // Half the divisor is added to the magnitude and the sign is put back afterwards, so 5 × 1 / 2
    // gives (5 + 1) / 2 = 3 and -5 gives -3.
    const long long magnitude = (std::llabs(product) + divisor / 2) / divisor;
    const long long result = (product < 0) == (denominator < 0) ? magnitude : -magnitude;
    return result > INT32_MAX || result < INT32_MIN ? -1 : static_cast<int>(result);
}

RECT ScaleRect(const RECT& rect, int numerator, int denominator) noexcept
{
    const auto scale = [&](int value) { return MulDivRound(value, numerator, denominator); };
    return {scale(rect.left), scale(rect.top), scale(rect.right), scale(rect.bottom)};
}

int ClampCoordinate(int value) noexcept
{
    return std::clamp(value, -kMaxWin9xCoordinate, kMaxWin9xCoordinate);
}

POINT ClampCoordinate(POINT point) noexcept
{
    return {ClampCoordinate(point.x), ClampCoordinate(point.y)};
}

// A rectangle wholly beyond the limit collapses: on Windows 9x, 40000 to 50000 becomes 32000 to
// 32000.
RECT ClampCoordinate(const RECT& rect, bool isWin9x) noexcept
{
    return isWin9x ? RectFromPoints(ClampCoordinate(TopLeft(rect)), ClampCoordinate(BottomRight(rect))) : rect;
}

// With sides 0, 0, 100, 50 and 90 degrees, (10, 20) turns to (0 - 50 + 20, 100 + 0 - 10) = (-30,
// 90).
POINT RotationFrame::Turn(POINT point) const noexcept
{
    if (angle == kQuarterTurn)
        return {Sum(Difference(left, bottom), point.y), Difference(Sum(right, top), point.x)};
    if (angle == kThreeQuarterTurn)
        return {Difference(Sum(left, bottom), point.y), Sum(Difference(top, right), point.x)};
    return point;
}

// Undoes Turn while the sums fit an int: in the same frame (-30, 90) gives (100 - 90, 50 - 30) =
// (10, 20).
POINT RotationFrame::TurnBack(POINT point) const noexcept
{
    if (angle == kQuarterTurn)
        return {Difference(Sum(right, top), point.y), Sum(Difference(bottom, left), point.x)};
    if (angle == kThreeQuarterTurn)
        return {Sum(Difference(right, top), point.y), Difference(Sum(left, bottom), point.x)};
    return point;
}

// The sides may come out reversed: that frame's own rectangle becomes -50, 100, 0, 0, with top
// below bottom. TurnBack needs them unsorted to restore the original.
RECT RotationFrame::Turn(const RECT& rect) const noexcept
{
    return RectFromPoints(Turn(TopLeft(rect)), Turn(BottomRight(rect)));
}

RECT RotationFrame::TurnBack(const RECT& rect) const noexcept
{
    return RectFromPoints(TurnBack(TopLeft(rect)), TurnBack(BottomRight(rect)));
}

} // namespace folvane
