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

/// A column's format string, read once for all of its cells, as the platform's formatter can take it.
class CellFormat {
public:
    /// No format: values are shown in the format of the locale.
    CellFormat() noexcept : CellFormat(std::wstring_view()) {}
    explicit CellFormat(std::wstring_view format) noexcept;

    /// What the user reads: by the format, or without one in the format of the locale, which `numbers` keeps for
    /// the render. A value that the platform's formatter cannot hold, or refuses, is shown as without a format, and
    /// as empty where it has no such text.
    std::wstring Text(const PlainValue& value, LCID locale, LocaleNumberFormat& numbers) const;

    /// The most characters that the platform's formatter may write for the value; more than the formatter holds
    /// where the format cannot be handed over at all.
    size_t WidestText(const VARIANT& value) const noexcept;

    /// What a format can make of a value, whatever the value.
    enum class Kind : unsigned char { Untyped, Number, Date, Text };
    struct Shape {
        size_t width = 0;      // the format's own characters, each read in its widest meaning
        size_t textMarks = 0;  // "<", ">" and "!", which write nothing in a text format
        size_t textPlaces = 0; // "@" and "&", which a text format fills with the value's characters
        Kind kind = Kind::Untyped;
        bool writesWholeDigits = true;
        bool groupsDigits = false;
        bool isPercent = false;
        bool writesExponent = false;
    };

private:
    static constexpr size_t kLongest = 255;
    static constexpr size_t kRoom = 1 + 4; // the NUL, and the characters that a general date takes with it

    void Copy(std::wstring_view format) noexcept;
    void Append(wchar_t ch) noexcept;

    size_t m_length = 0;
    Shape m_shape;
    wchar_t m_text[kLongest + kRoom] = {};
};

/// The text of one value by a format string that is read for it alone.
std::wstring FormatValue(const PlainValue& value, std::wstring_view format, LCID locale);

/// "West" of "/Country[US]/Region[West]". The result points into `path`.
std::wstring_view GroupNameFromPath(std::wstring_view path) noexcept;

/// Equal by the rules of the user's locale. An empty name equals none.
bool IsSameName(const Bstr& left, const Bstr& right) noexcept;

} // namespace folvane
