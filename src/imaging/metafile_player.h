#pragma once

#include "imaging/device_context.h"

#include <span>

namespace folvane {

/// Plays an enhanced metafile from bytes that nobody vouches for into `frame`. Bytes that are no metafile draw
/// nothing, and a damaged record is passed over.
void PlayMetafileBytes(CDC& dc, std::span<const BYTE> bytes, const RECT& frame) noexcept;

} // namespace folvane
