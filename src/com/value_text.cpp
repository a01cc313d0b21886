#include "com/value_text.h"

#include "com/bstr.h"
#include "com/com_ptr.h"
#include "com/error.h"
#include "com/variant.h"
#include "text/wide_string_builder.h"

#include <algorithm>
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

/// What a platform formatter writes, however long the user's settings make it: in place where it fits, else in the
/// room that the formatter asks for, asked again where a setting grew in between. Null where the formatter gives up,
/// with the platform's last error.
class FormattedText {
public:
    template <class Formatter>
    explicit FormattedText(Formatter write)
    {
        if (const int written = write(m_inPlace, kCapacity)) {
            m_text = std::wstring_view(m_inPlace, written - 1);
            m_isWritten = true;
            return;
        }
        for (int attempt = 0; attempt < 3 && GetLastError() == ERROR_INSUFFICIENT_BUFFER; ++attempt) {
            const int needed = write(nullptr, 0);
            if (!needed)
                break;
            m_longer.resize(needed);
            if (const int written = write(m_longer.data(), needed)) {
                m_text = std::wstring_view(m_longer).substr(0, written - 1);
                m_isWritten = true;
                return;
            }
        }
    }
    FormattedText(const FormattedText&) = delete;
    FormattedText& operator=(const FormattedText&) = delete;

    bool IsWritten() const noexcept { return m_isWritten; }
    std::wstring_view View() const noexcept { return m_text; }
    /// The text, raising the platform's error where the formatter gave up.
    std::wstring_view Checked(Position where = Position::current()) const
    {
        if (!m_isWritten)
            ThrowLastError(where);
        return m_text;
    }

private:
    wchar_t m_inPlace[kCapacity];
    std::wstring m_longer;
    std::wstring_view m_text;
    bool m_isWritten = false;
};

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

/// The digits after the point that the locale's format writes; none where the platform does not say.
std::optional<UINT> DecimalsOf(const NUMBERFMTW* format, LCID locale) noexcept
{
    if (format)
        return format->NumDigits;
    DWORD digits = 0;
    if (!GetLocaleInfoW(locale, LOCALE_IDIGITS | LOCALE_RETURN_NUMBER, reinterpret_cast<wchar_t*>(&digits),
                        sizeof(digits) / sizeof(wchar_t)))
        return std::nullopt;
    return digits;
}

/// The platform's number formatter rounds a number's text half away from zero, but places the group separators by
/// the whole digits before it rounds: where rounding carries into a new leading digit, "999.995" at two decimals, it
/// writes "1000.00". Such a number is handed over as the number it rounds to, "1000", which it then groups. Null for
/// every other text, which goes over as it is.
const wchar_t* CarriedNumber(std::wstring_view number, std::optional<UINT> decimals,
                             wchar_t (&carried)[kCapacity]) noexcept
{
    const size_t sign = number.starts_with(L'-') ? 1 : 0;
    const size_t point = number.find(L'.');
    if (!decimals || point == number.npos || point == sign)
        return nullptr;
    const std::wstring_view whole = number.substr(sign, point - sign);
    const std::wstring_view fraction = number.substr(point + 1);
    const auto isNine = [](wchar_t ch) { return ch == L'9'; };
    const auto isDigit = [](wchar_t ch) { return ch >= L'0' && ch <= L'9'; };
    // Only digits: an exponent, "9.9999E+20", is no number that the platform formats.
    if (fraction.size() <= *decimals || !std::ranges::all_of(fraction, isDigit) ||
        !std::ranges::all_of(whole, isNine) || !std::ranges::all_of(fraction.substr(0, *decimals), isNine) ||
        fraction[*decimals] < L'5')
        return nullptr;
    // All nines, so no longer than the number itself.
    wchar_t* end = std::copy_n(number.data(), sign, carried);
    *end++ = L'1';
    end = std::fill_n(end, whole.size(), L'0');
    *end = L'\0';
    return carried;
}

std::optional<std::wstring> InLocaleFormat(const wchar_t* plainNumber, LCID locale, LocaleNumberFormat& format)
{
    if (locale == kNoLocale)
        return plainNumber;
    const NUMBERFMTW* spelledOut = format.Of(locale);
    wchar_t carried[kCapacity];
    const wchar_t* number = CarriedNumber(plainNumber, DecimalsOf(spelledOut, locale), carried);
    // The user's separators may make the text longer than any locale's own does.
    const FormattedText text([&](wchar_t* out, int capacity) {
        return GetNumberFormatW(locale, 0, number ? number : plainNumber, spelledOut, out, capacity);
    });
    if (text.IsWritten())
        return std::wstring(text.View());
    return std::nullopt;
}

std::wstring IntegerToText(long long value, LCID locale, LocaleNumberFormat& format)
{
    std::optional<std::wstring> text = InLocaleFormat(NumberText(value).c_str(), locale, format);
    if (!text)
        ThrowLastError();
    return *text;
}

std::wstring FractionToText(const VARIANT& value, LCID locale, LocaleNumberFormat& format)
{
    std::optional<std::wstring> text = InLocaleFormat(ConvertToText(value, kPlainNumberLocale).c_str(), locale, format);
    return text ? *text : ConvertToText(value, locale);
}

/// The values that the platform takes as they are: numbers, dates, flags, error codes and texts.
bool IsPlainValue(VARTYPE type) noexcept
{
    switch (type) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
    case VT_UINT:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DECIMAL:
    case VT_DATE:
    case VT_BOOL:
    case VT_ERROR:
    case VT_BSTR:
        return true;
    default:
        return false;
    }
}

/// COM's empty text, laid out as the platform expects a text: its length in bytes before it. Never freed.
constexpr struct {
    UINT length;
    wchar_t text[1];
} kEmptyText = {};

bool IsObject(VARTYPE type) noexcept
{
    return type == VT_DISPATCH || type == VT_UNKNOWN;
}

/// One level of a reference.
bool ReadThrough(const VARIANT& reference, Variant& read) noexcept
{
    const VARTYPE type = reference.vt & ~VT_BYREF;
    if (!reference.byref)
        return false;
    if (type == VT_VARIANT) {
        const VARTYPE inner = reference.pvarVal->vt;
        // A reference inside is copied as it is, and shown as without a plain form.
        return (IsPlainValue(inner) || IsObject(inner) || (inner & VT_BYREF)) &&
               SUCCEEDED(VariantCopy(&read, const_cast<VARIANT*>(reference.pvarVal)));
    }
    return (IsPlainValue(type) || IsObject(type)) && SUCCEEDED(VariantCopyInd(&read, const_cast<VARIANT*>(&reference)));
}

/// The object's default property, as the platform would ask for it.
bool AskForValue(const VARIANT& object, Variant& value) noexcept
{
    const auto dispatch = Query<IDispatch>(object.punkVal);
    DISPPARAMS none = {};
    return dispatch && SUCCEEDED(dispatch->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                                  &none, &value, nullptr, nullptr));
}

} // namespace

/// Asked for a locale's default format, the platform reads the grouping "3;0" as three digits and then none, and
/// writes 1234567 as "1234,567.00"; handed the same grouping in the explicit form it groups every three.
const NUMBERFMTW* LocaleNumberFormat::Of(LCID locale) noexcept
{
    // Read once for the locale, whether the platform gives the format whole or not.
    if (!m_isKnown || m_locale != locale) {
        m_locale = locale;
        m_isRead = Read();
        m_isKnown = true;
    }
    if (!m_isRead)
        return nullptr;
    m_format.lpDecimalSep = m_decimal;
    m_format.lpThousandSep = m_thousand;
    return &m_format;
}

bool LocaleNumberFormat::Read() noexcept
{
    return ReadNumber(LOCALE_IDIGITS, m_format.NumDigits) && ReadNumber(LOCALE_ILZERO, m_format.LeadingZero) &&
           ReadNumber(LOCALE_INEGNUMBER, m_format.NegativeOrder) && ReadText(LOCALE_SDECIMAL, m_decimal) &&
           ReadText(LOCALE_STHOUSAND, m_thousand) && ReadGrouping();
}

bool LocaleNumberFormat::ReadNumber(LCTYPE type, UINT& value) const noexcept
{
    DWORD number = 0;
    const bool isRead = GetLocaleInfoW(m_locale, type | LOCALE_RETURN_NUMBER, reinterpret_cast<wchar_t*>(&number),
                                       sizeof(number) / sizeof(wchar_t)) != 0;
    value = number;
    return isRead;
}

bool LocaleNumberFormat::ReadText(LCTYPE type, wchar_t (&text)[kLongestText]) const noexcept
{
    return GetLocaleInfoW(m_locale, type, text, kLongestText) != 0;
}

/// "3;2;0" (three, then twos) is 32 in the explicit form, "3;0" is 3, and "3" (three, then none) is 30.
bool LocaleNumberFormat::ReadGrouping() noexcept
{
    wchar_t grouping[kLongestText];
    if (!ReadText(LOCALE_SGROUPING, grouping))
        return false;
    std::wstring_view sizes(grouping);
    const bool repeatsLast = sizes.ends_with(L";0");
    if (repeatsLast)
        sizes.remove_suffix(2);
    UINT explicitForm = 0;
    for (size_t at = 0; at < sizes.size(); at += 2) {
        if (sizes[at] < L'0' || sizes[at] > L'9' || (at + 1 < sizes.size() && sizes[at + 1] != L';'))
            return false;
        explicitForm = explicitForm * 10 + (sizes[at] - L'0');
    }
    m_format.Grouping = repeatsLast || explicitForm == 0 ? explicitForm : explicitForm * 10;
    return true;
}

PlainValue::PlainValue(const VARIANT& value)
{
    const VARIANT* read = &value;
    if (value.vt & VT_BYREF) {
        if (!ReadThrough(value, m_read))
            return;
        read = &m_read;
    }
    if (IsObject(read->vt)) {
        Variant asked;
        if (!AskForValue(*read, asked))
            return;
        m_read = std::move(asked);
        read = &m_read;
    }
    if (!IsPlainValue(read->vt))
        return;
    m_plain = *read;
    if (m_plain.vt == VT_BSTR && !m_plain.bstrVal)
        m_plain.bstrVal = const_cast<BSTR>(kEmptyText.text);
    m_isPlain = true;
}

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
    LocaleNumberFormat format;
    return VariantToText(value, locale, format);
}

std::wstring VariantToText(const VARIANT& value, LCID locale, LocaleNumberFormat& format)
{
    switch (value.vt) {
    case VT_EMPTY:
        ThrowHResult(E_INVALIDARG);
    case VT_BSTR:
        return value.bstrVal ? value.bstrVal : L"";
    case VT_I1:
        return IntegerToText(static_cast<signed char>(value.cVal), locale, format);
    case VT_I2:
        return IntegerToText(value.iVal, locale, format);
    case VT_I4:
        return IntegerToText(value.lVal, locale, format);
    case VT_UI1:
        return IntegerToText(value.bVal, locale, format);
    case VT_UI2:
        return IntegerToText(value.uiVal, locale, format);
    case VT_UI4:
        return IntegerToText(value.ulVal, locale, format);
    case VT_R4: {
        VARIANT widened{};
        widened.vt = VT_R8;
        widened.dblVal = value.fltVal;
        return FractionToText(widened, locale, format);
    }
    case VT_R8:
    case VT_DECIMAL:
        return FractionToText(value, locale, format);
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

    const auto date = [&](wchar_t* text, int capacity) {
        return GetDateFormatW(locale, 0, &time, nullptr, text, capacity);
    };
    const auto clock = [&](wchar_t* text, int capacity) {
        return GetTimeFormatW(locale, 0, &time, nullptr, text, capacity);
    };
    WideStringBuilder text;
    if (time.wYear || time.wMonth || time.wDay)
        text.Append(FormattedText(date).Checked());
    if (time.wHour || time.wMinute || time.wSecond)
        text.Append(text.empty() ? L"" : L" ", FormattedText(clock).Checked());
    // At most as long as the platform's own conversions.
    return std::wstring(text.View().substr(0, kCapacity - 1));
}

} // namespace folvane
