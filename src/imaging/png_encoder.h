#pragma once

#include "imaging/packed_dib.h"

#include <optional>

namespace folvane {

/// PNG has a form for uncompressed rows of every depth but 16 bits.
inline bool CanEncodePng(const PackedDib& dib) noexcept
{
    return !dib.IsCompressed() && dib.BitCount() != 16;
}

/// The bytes of a PNG file: a palette image up to 8 bits, else RGB. Nothing when libpng fails.
std::optional<std::vector<BYTE>> EncodePng(const PackedDib& dib);

} // namespace folvane
