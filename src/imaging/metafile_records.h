#pragma once

// Not every GDI checks the records of an enhanced metafile before it follows their counts, offsets and indices.

#include <windows.h>

#include <span>

namespace folvane {

/// Whether the bytes start with a metafile header and hold the unbroken chain of records that it promises.
bool HasSoundRecordChain(std::span<const BYTE> metafile) noexcept;

/// Whether a record holds all the data that it refers to, names only objects of a table of `handleCount`, and draws
/// nothing so large on `dc` that it would take minutes. Records that talk to a driver or name files never pass.
bool IsPlayableRecord(std::span<const BYTE> record, size_t handleCount, HDC dc) noexcept;

} // namespace folvane
