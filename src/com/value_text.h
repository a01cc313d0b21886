#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string>

namespace folvane {

/// Asks for text that is the same in every locale.
constexpr LCID kNoLocale = 0;

/// The engine's value types that have a script literal.
enum class DateKind : long { Date = 9, Time = 10, DateTime = 15 };

/// "Date(2024,5,17)", "Time(9,3,0)" or "DateTime(2024,5,17,9,3,0)"; empty for any other kind.
/// Raises DISP_E_TYPEMISMATCH for a value that is no date.
std::wstring ValueToScriptLiteral(DATE value, DateKind kind);

/// A string as it is; a number, currency or date in the locale's own format, cut to 255 characters; empty for
/// types without a text. Raises for VT_EMPTY and for what the locale cannot format.
std::wstring VariantToText(const VARIANT& value, LCID locale);

/// The short date, then the time unless it is midnight.
std::wstring SystemTimeToText(const SYSTEMTIME& time, LCID locale);

} // namespace folvane
