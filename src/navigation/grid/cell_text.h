#pragma once

// The texts that the grid makes of an engine's values.

#include "com/bstr.h"
#include "com/variant.h"

#include <string>

namespace folvane {

inline bool HasValue(const VARIANT& value) noexcept
{
    return value.vt != VT_EMPTY && value.vt != VT_NULL;
}

/// A value as the platform's text functions can take it: a reference read through and an object asked for its
/// value, once each, and a null text as the empty text. None where that gives a reference or an object again, which
/// the platform would follow without end.
class PlainValue {
public:
    explicit PlainValue(const VARIANT& value);
    PlainValue(const PlainValue&) = delete;
    PlainValue& operator=(const PlainValue&) = delete;

    /// Null for a value that has no plain form.
    const VARIANT* Get() const noexcept { return m_isPlain ? &m_plain : nullptr; }

private:
    Variant m_read; // what a reference or an object gave
    VARIANT m_plain = {};
    bool m_isPlain = false;
};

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
