#pragma once

#include "imaging/packed_dib.h"

#include <optional>

namespace folvane {

/// A source pixel at the distance d from the sampled point weighs scale × e^(−d / decay).
struct ResampleWeights {
    float scale;
    float decay;
};

/// One pixel of an uncompressed picture. Rows count in the order of storage.
RGBTRIPLE GetDibPixelRgb(const PackedDib& dib, size_t column, size_t row) noexcept;

/// A 24-bit picture of `size`, each pixel mixed from four neighbours of the source.
std::optional<PackedDib> ResampleDib(SIZE size, const PackedDib& dib, ResampleWeights weights);

} // namespace folvane
