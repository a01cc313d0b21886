#pragma once

#include "imaging/packed_dib.h"

#include <optional>

namespace folvane {

/// The RLE8 form of an uncompressed 8-bit picture. Nothing when it would not be smaller.
std::optional<PackedDib> EncodeRle8(const PackedDib& dib);

/// The 24-bit form of an RLE4 or RLE8 picture. Pixels that the data skips or never reaches are black.
PackedDib DecodeRunLength(const PackedDib& dib);

} // namespace folvane
