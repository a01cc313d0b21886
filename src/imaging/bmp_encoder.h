#pragma once

#include "imaging/packed_dib.h"

namespace folvane {

/// The bytes of a BMP file.
std::vector<BYTE> EncodeBmp(const PackedDib& dib);

} // namespace folvane
