#pragma once

#include "com/variant.h"

#include <windows.h>

#include <oleauto.h>

#include <string>

namespace folvane {

/// Asks for text that is the same in every locale.
constexpr LCID kNoLocale = 0;

/// The engine's value types that have a script literal.
enum class DateKind : long { Date = 9, Time = 10, DateTime = 15 };

/// A value as the platform's conversions and formatters can take it: a reference read through and an object asked
/// for its value, once each, and a null text as the empty text. None where that gives a reference or an object again,
/// which the platform would follow without end.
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

/// "Date(2024,5,17)", "Time(9,3,0)" or "DateTime(2024,5,17,9,3,0)"; empty for any other kind.
/// Raises DISP_E_TYPEMISMATCH for a value that is no date.
std::wstring ValueToScriptLiteral(DATE value, DateKind kind);

/// The number format of the locale that one piece of work writes in, such as one render, read from the platform
/// when it is first needed. It is kept for that work alone: the user may change the settings while the server runs,
/// and the next piece of work must see them, as the platform's own default does. For one thread.
class LocaleNumberFormat {
public:
    LocaleNumberFormat() = default;
    LocaleNumberFormat(const LocaleNumberFormat&) = delete;
    LocaleNumberFormat& operator=(const LocaleNumberFormat&) = delete;

    /// The locale's format spelled out, or null where the platform does not give it whole and its default serves.
    /// Good until the next call.
    const NUMBERFMTW* Of(LCID locale) noexcept;

private:
    /// The platform keeps a setting of at most 80 characters, and the user's own may be that long.
    static constexpr int kLongestText = 80;

    /// Reads every part of m_locale's format; false where the platform does not give one.
    bool Read() noexcept;
    bool ReadNumber(LCTYPE type, UINT& value) const noexcept;
    bool ReadText(LCTYPE type, wchar_t (&text)[kLongestText]) const noexcept;
    bool ReadGrouping() noexcept;

    LCID m_locale = kNoLocale;
    bool m_isKnown = false;
    bool m_isRead = false;
    NUMBERFMTW m_format = {};
    wchar_t m_decimal[kLongestText] = {};
    wchar_t m_thousand[kLongestText] = {};
};

/// A string as it is; a number, currency or date in the locale's own format, cut to 255 characters; empty for
/// types without a text. Raises for VT_EMPTY and for what the locale cannot format. A number is rounded to the
/// locale's decimals and then grouped. `format` keeps the locale's number format between the calls of one render.
std::wstring VariantToText(const VARIANT& value, LCID locale, LocaleNumberFormat& format);
/// The same, with the locale's number format read for this call alone.
std::wstring VariantToText(const VARIANT& value, LCID locale);

/// The short date, then the time unless it is midnight, each as long as the user's own settings make it where the
/// locale is the user's, together cut to 255 characters.
std::wstring SystemTimeToText(const SYSTEMTIME& time, LCID locale);

} // namespace folvane
