#pragma once

#include "localization/kx_locale.h"
#include "localization/string_ids.h"

#include <string>

namespace folvane {

/// Open while the library is loaded.
KxStringSource& StringSource() noexcept;

/// A user-visible text in the language of `locale`, cut to `capacity` less one characters (at most 255).
std::wstring LoadText(LCID locale, UINT id, size_t capacity = 256);

} // namespace folvane
