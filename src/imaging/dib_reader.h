#pragma once

#include "imaging/packed_dib.h"

#include <optional>

namespace folvane {

/// A core, information, V4 or V5 header as an information header that keeps its size field. Nothing when it makes no
/// sense; whether the bytes hold what it promises is still open.
std::optional<BITMAPINFOHEADER> ReadDibHeader(std::span<const BYTE> bytes) noexcept;

/// Copies a bitmap from bytes that nobody vouches for. Nothing when they do not hold all that the header promises.
std::optional<PackedDib> ReadPackedDib(std::span<const BYTE> bytes);

} // namespace folvane
