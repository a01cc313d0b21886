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

/// A column's format string, read once for all of its cells, as the platform's formatter can take it, with the
/// user's settings that the formatter writes from. An administrator may change those while a server runs, so a grid
/// reads them, and its formats, anew for each render.
class CellFormat {
public:
    struct Widths;

    /// No format: values are shown in the format of the locale.
    CellFormat() noexcept;
    /// With the user's settings as they are now.
    explicit CellFormat(std::wstring_view format) noexcept;
    /// With the user's settings as they were read for the formats of one render.
    CellFormat(std::wstring_view format, const Widths& widths) noexcept;

    /// What the user reads: by the format, or without one in the format of the locale, which `numbers` keeps for
    /// the render. A value that the platform's formatter cannot hold, or refuses, is shown as without a format, and
    /// as empty where it has no such text.
    std::wstring Text(const PlainValue& value, LCID locale, LocaleNumberFormat& numbers) const;

    /// The most characters that the platform's formatter may write for the value; more than the formatter holds
    /// where the format cannot be handed over at all.
    size_t WidestText(const VARIANT& value) const noexcept;

    /// What a format can make of a value, whatever the value.
    enum class Kind : unsigned char { Untyped, Number, Date, Text };
    /// The widest texts that the formatter writes from the settings of the user's default locale, the user's own
    /// overrides included, which can be wider than any locale's own: never narrower than those, and wider than the
    /// formatter holds where a setting cannot be read. The names of months and weekdays are the locale's own, which
    /// the user cannot change.
    struct Widths {
        // The names.
        size_t month;
        size_t monthAbbreviation;
        size_t weekday;
        size_t weekdayAbbreviation;
        // What the user may set.
        size_t longDate;
        size_t shortDate;
        size_t time;
        size_t designator; // AM or PM
        size_t separator;  // of the date or the time
        size_t decimal;
        size_t thousand;
        size_t negativeSign;
        size_t currency;

        /// The widest of every locale's own.
        static Widths Floor() noexcept;
        /// Of the settings as they are now.
        static Widths Now() noexcept;
        size_t GeneralDate() const noexcept { return shortDate + 1 + time; }
        /// A value's own text, which the formatter gives where the format does not fit the value: a date's is its
        /// general date, a decimal's at most the 31 characters of "-0.0000000000000000000000000001".
        size_t ValueText() const noexcept;
    };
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
    Widths m_widths;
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
