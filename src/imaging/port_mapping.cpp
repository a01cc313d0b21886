/*
 * Converts between twips and device pixels with one fraction per axis. `For` builds both axes;
 * points are scaled and shifted by the origin, while sizes and lengths are only scaled.
 */
#include "imaging/port_mapping.h"

#include "imaging/geometry.h"
#include "text/number_text.h"

namespace folvane {

namespace {

constexpr int kTwipsPerInch = 1440;

AxisMapping MapAxis(int pixelsPerInch, PortScale scale, int origin) noexcept
{
    // At 96 pixels per inch and a scale of 1/1 the fraction is 96/1440, so 720 twips give 48
    // pixels. The product is formed in 64 bits, since it may exceed an int.
    AxisMapping axis{ClampToInt(1LL * scale.numerator * pixelsPerInch), scale.denominator * kTwipsPerInch};
    // Needs the fraction set above: the origin comes in twips but is kept in pixels.
    axis.deviceOrigin = axis.LengthToDevice(origin);
    return axis;
}

} // namespace

int AxisMapping::ToDevice(int coordinate) const noexcept
{
    return coordinate == kNoValue ? kNoValue : ClampToInt(0LL + deviceOrigin + LengthToDevice(coordinate));
}

int AxisMapping::ToLogical(int coordinate) const noexcept
{
    // The origin is in pixels, so it is taken off before the scaling.
    return LengthToLogical(ClampToInt(0LL + coordinate - deviceOrigin));
}

int AxisMapping::LengthToDevice(int length) const noexcept
{
    return length == kNoValue ? kNoValue : MulDivRound(length, numerator, denominator);
}

int AxisMapping::LengthToLogical(int length) const noexcept
{
    return MulDivRound(length, denominator, numerator);
}

void AxisMapping::LengthsToDevice(std::span<int> lengths) const noexcept
{
    for (int& length : lengths)
        length = LengthToDevice(length);
}

void AxisMapping::LengthsToLogical(std::span<int> lengths) const noexcept
{
    for (int& length : lengths)
        length = LengthToLogical(length);
}

PortMapping PortMapping::For(SIZE pixelsPerInch, PortScale scale, POINT origin) noexcept
{
    return {MapAxis(pixelsPerInch.cx, scale, origin.x), MapAxis(pixelsPerInch.cy, scale, origin.y)};
}

RECT PortMapping::LPtoDP(const RECT& rect) const noexcept
{
    // With corners converted as points, two rectangles that share an edge still share it after
    // rounding.
    return RectFromPoints(LPtoDP(TopLeft(rect)), LPtoDP(BottomRight(rect)));
}

RECT PortMapping::DPtoLP(const RECT& rect) const noexcept
{
    return RectFromPoints(DPtoLP(TopLeft(rect)), DPtoLP(BottomRight(rect)));
}

} // namespace folvane
