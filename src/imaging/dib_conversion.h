#pragma once

// The ways between a device-independent bitmap and GDI's own objects.

#include "imaging/device_context.h"
#include "imaging/packed_dib.h"

#include <optional>

namespace folvane {

/// Empty for a picture without a palette.
CPalette CreateDibPalette(const PackedDib& dib);

/// A bitmap in the screen's format. The palette may be empty.
CBitmap DibToBitmap(const PackedDib& dib, const CPalette& palette);

/// A DIB section. Empty for a run-length format and for a size that `CanGenerate` refuses.
CBitmap CreateDibSection(const CDC& dc, const DibFormat& format) noexcept;

/// `wanted`, completed by GDI with the colour table and the image size that the bitmap has in that format.
std::optional<DibFormat> BitmapInfoForBitmap(const CDC& dc, const DibFormat& wanted, const CBitmap& bitmap) noexcept;

/// The bitmap's pixels in the wanted format. The bitmap must not be selected into a context.
std::optional<PackedDib> BitmapToDib(const CDC& dc, const DibFormat& wanted, const CBitmap& bitmap);

} // namespace folvane
