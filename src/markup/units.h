#pragma once

#include "text/number_text.h"

namespace folvane {

/// Engines give 32-bit coordinates. Sums of them are taken in 64 bits, so that no page can overflow them.
using Twips = long long;

constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPoint = 20;
constexpr int kDefaultResolution = 96;

/// Rounds up from a fraction of .45, and never lets a positive length vanish. Anything else gives 0.
constexpr int RoundLength(double length) noexcept
{
    if (length > 1)
        return TruncateToInt(length + 0.55);
    return length > 0 ? 1 : 0;
}

constexpr int TwipsToPixels(int twips, int resolution) noexcept
{
    return RoundLength(static_cast<double>(twips) * resolution / kTwipsPerInch);
}

/// The resolution must be above 0.
constexpr int PixelsToTwips(int pixels, int resolution) noexcept
{
    return RoundLength(static_cast<double>(pixels) * kTwipsPerInch / resolution);
}

} // namespace folvane
