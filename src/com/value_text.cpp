#include "com/value_text.h"

#include "com/bstr.h"
#include "com/error.h"
#include "com/variant.h"
#include "text/wide_string_builder.h"

#include <optional>

namespace folvane {

namespace {

constexpr int kCapacity = 256;

// GetNumberFormatW wants a decimal point and no grouping, which this locale gives.
constexpr LCID kPlainNumberLocale = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), SORT_DEFAULT);

[[noreturn]] void ThrowLastError(Position where = Position::current())
{
    ThrowHResult(HRESULT_FROM_WIN32(GetLastError()), where);
}

SYSTEMTIME ToCalendarTime(DATE value)
{
    SYSTEMTIME time{};
    if (value != value || !VariantTimeToSystemTime(value, &time))
        ThrowHResult(DISP_E_TYPEMISMATCH);
    return time;
}

/// Empty when the system cannot convert the value.
std::wstring ConvertToText(const VARIANT& value, LCID locale)
{
    Variant text;
    if (FAILED(VariantChangeTypeEx(&text, const_cast<VARIANT*>(&value), locale, 0, VT_BSTR)) || !text.bstrVal)
        return {};
    return std::wstring(std::wstring_view(text.bstrVal).substr(0, kCapacity - 1));
}

std::optional<std::wstring> InLocaleFormat(const wchar_t* plainNumber, LCID locale)
{
    wchar_t text[kCapacity];
    if (locale == kNoLocale)
        return plainNumber;
    if (GetNumberFormatW(locale, 0, plainNumber, nullptr, text, kCapacity))
        return text;
    return std::nullopt;
}

std::wstring IntegerToText(long long value, LCID locale)
{
    std::optional<std::wstring> text = InLocaleFormat(NumberText(value).c_str(), locale);
    if (!text)
        ThrowLastError();
    return *text;
}

std::wstring FractionToText(const VARIANT& value, LCID locale)
{
    std::optional<std::wstring> text = InLocaleFormat(ConvertToText(value, kPlainNumberLocale).c_str(), locale);
    return text ? *text : ConvertToText(value, locale);
}

} // namespace

std::wstring ValueToScriptLiteral(DATE value, DateKind kind)
{
    const SYSTEMTIME at = ToCalendarTime(value);
    const auto date = Join(at.wYear, L',', at.wMonth, L',', at.wDay);
    const auto time = Join(at.wHour, L',', at.wMinute, L',', at.wSecond);
    switch (kind) {
    case DateKind::Date:
        return Join(L"Date(", date, L')').ToWString();
    case DateKind::Time:
        return Join(L"Time(", time, L')').ToWString();
    case DateKind::DateTime:
        return Join(L"DateTime(", date, L',', time, L')').ToWString();
    }
    return {};
}

std::wstring VariantToText(const VARIANT& value, LCID locale)
{
    switch (value.vt) {
    case VT_EMPTY:
        ThrowHResult(E_INVALIDARG);
    case VT_BSTR:
        return value.bstrVal ? value.bstrVal : L"";
    case VT_I1:
        return IntegerToText(static_cast<signed char>(value.cVal), locale);
    case VT_I2:
        return IntegerToText(value.iVal, locale);
    case VT_I4:
        return IntegerToText(value.lVal, locale);
    case VT_UI1:
        return IntegerToText(value.bVal, locale);
    case VT_UI2:
        return IntegerToText(value.uiVal, locale);
    case VT_UI4:
        return IntegerToText(value.ulVal, locale);
    case VT_R4: {
        VARIANT widened{};
        widened.vt = VT_R8;
        widened.dblVal = value.fltVal;
        return FractionToText(widened, locale);
    }
    case VT_R8:
    case VT_DECIMAL:
        return FractionToText(value, locale);
    case VT_CY:
        return ConvertToText(value, locale);
    case VT_DATE:
        return SystemTimeToText(ToCalendarTime(value.date), locale);
    default:
        return {};
    }
}

std::wstring SystemTimeToText(const SYSTEMTIME& time, LCID locale)
{
    if (locale == kNoLocale) {
        return Join(time.wYear, L'-', time.wMonth, L'-', time.wDay, L'T', time.wHour, L':', time.wMinute, L':',
                    time.wSecond, L'.', time.wMilliseconds)
            .ToWString();
    }

    wchar_t date[kCapacity / 2] = {};
    if ((time.wYear || time.wMonth || time.wDay) && !GetDateFormatW(locale, 0, &time, nullptr, date, ARRAYSIZE(date)))
        ThrowLastError();
    if (!time.wHour && !time.wMinute && !time.wSecond)
        return date;

    wchar_t clock[kCapacity / 2];
    if (!GetTimeFormatW(locale, 0, &time, nullptr, clock, ARRAYSIZE(clock)))
        ThrowLastError();
    return Join(date, *date ? L" " : L"", clock).ToWString();
}

} // namespace folvane
