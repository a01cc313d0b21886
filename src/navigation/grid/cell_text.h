#pragma once

// The texts that the grid makes of an engine's values.

#include "com/bstr.h"
#include "com/value_text.h"

#include <string>

namespace folvane {

inline bool HasValue(const VARIANT& value) noexcept
{
    return value.vt != VT_EMPTY && value.vt != VT_NULL;
}

/// The system's own conversion, which is what commands carry. Empty for a value that has no text.
std::wstring RawText(const PlainValue& value);

/// What the user reads: by the column's format string, or without one in the format of the locale. A value that the
/// platform's formatter cannot hold, or refuses, is shown as without a format.
std::wstring FormatValue(const PlainValue& value, std::wstring_view format, LCID locale);

/// "West" of "/Country[US]/Region[West]". The result points into `path`.
std::wstring_view GroupNameFromPath(std::wstring_view path) noexcept;

/// Equal by the rules of the user's locale. An empty name equals none.
bool IsSameName(const Bstr& left, const Bstr& right) noexcept;

} // namespace folvane
