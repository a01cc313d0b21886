#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace folvane {

/// Turns twips into pixels along one axis, and back. Without a denominator every result is -1.
struct AxisMapping {
    /// Stands for "no value", and stays so on the way to the device.
    static constexpr int kNoValue = INT32_MAX;

    int numerator = 0;
    int denominator = 0;
    int deviceOrigin = 0;

    int ToDevice(int coordinate) const noexcept;
    int ToLogical(int coordinate) const noexcept;
    int LengthToDevice(int length) const noexcept;
    int LengthToLogical(int length) const noexcept;
    void LengthsToDevice(std::span<int> lengths) const noexcept;
    void LengthsToLogical(std::span<int> lengths) const noexcept;

    bool operator==(const AxisMapping&) const = default;
};

struct PortScale {
    WORD numerator = 1;
    WORD denominator = 1;
};

/// The conversions between a port's twips and the pixels of its device.
struct PortMapping {
    AxisMapping x;
    AxisMapping y;

    /// `origin` is in twips.
    static PortMapping For(SIZE pixelsPerInch, PortScale scale, POINT origin) noexcept;

    POINT LPtoDP(POINT point) const noexcept { return {x.ToDevice(point.x), y.ToDevice(point.y)}; }
    POINT DPtoLP(POINT point) const noexcept { return {x.ToLogical(point.x), y.ToLogical(point.y)}; }
    SIZE LPtoDP(SIZE size) const noexcept { return {x.LengthToDevice(size.cx), y.LengthToDevice(size.cy)}; }
    SIZE DPtoLP(SIZE size) const noexcept { return {x.LengthToLogical(size.cx), y.LengthToLogical(size.cy)}; }
    RECT LPtoDP(const RECT& rect) const noexcept;
    RECT DPtoLP(const RECT& rect) const noexcept;

    bool operator==(const PortMapping&) const = default;
};

} // namespace folvane
