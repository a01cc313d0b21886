#pragma once

#include "text/strings.h"

#include <windows.h>

#include <span>

namespace folvane {

/// Creates or replaces a file. E_ACCESSDENIED when it cannot be created. When writing or closing fails, the file is
/// removed and the result is the system's error.
HRESULT WriteWholeFile(TerminatedText path, std::span<const BYTE> bytes) noexcept;

} // namespace folvane
