#pragma once

#include "imaging/gdi_object.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace folvane {

/// Whether `size` bytes at `address` can be read and, when asked, written.
bool IsValidAddress(const void* address, size_t size, bool writable) noexcept;

/// Nothing when the text cannot be converted.
std::optional<std::wstring> AnsiToWide(std::string_view text, UINT codePage);

/// Loads a bitmap resource with the colour of its first pixel replaced by the system's button face.
CBitmap LoadSysColorBitmap(HINSTANCE module, HRSRC resource);

/// The same for the bytes of such a resource.
CBitmap LoadSysColorBitmap(std::span<const BYTE> packedDib);

} // namespace folvane
