#include "navigation/grid/cell_text.h"

#include "com/value_text.h"
#include "com/variant.h"
#include "localization/texts.h"
#include "text/strings.h"

#include <algorithm>
#include <cmath>

namespace folvane {

namespace {

// The platform's formatter builds its result in a fixed buffer on its stack: 284 characters of result corrupt the
// caller's registers, 292 end the process, and a literal or digit run of 256 or more is cut short. Kept well below.
constexpr size_t kWidestFormattedText = 200;

/// The most that the format's own characters can make: a date part may become a name or a whole date, and a
/// separator the locale's, while quoted and escaped characters stay as they are.
size_t WidestTextOfFormat(std::wstring_view format) noexcept
{
    constexpr size_t kWidestGeneralDate = 40; // "c": the date and the time
    constexpr size_t kWidestDateLetter = 8;   // "dddddd" a long date, "mmmm" a month, "y" the day of the year
    constexpr size_t kWidestSeparator = 4;
    size_t width = 0;
    bool isQuoted = false;
    bool isEscaped = false;
    for (size_t at = 0; at < format.size(); ++at) {
        const wchar_t ch = format[at];
        const wchar_t lower = ch | 0x20;
        if (isEscaped || (isQuoted && ch != L'"')) {
            ++width;
            isEscaped = false;
        } else if (ch == L'"') {
            // A quote that nothing closes quotes nothing.
            isQuoted = !isQuoted && format.find(L'"', at + 1) != format.npos;
        } else if (ch == L'\\') {
            isEscaped = true;
        } else if (lower == L'c') {
            width += kWidestGeneralDate;
        } else if (lower >= L'a' && lower <= L'z') {
            width += kWidestDateLetter;
        } else {
            width += kWidestSeparator;
        }
    }
    return width;
}

/// The digits of the whole part, which a format such as "0" writes in full. A text counts as the number it reads
/// as, so "1e300" has 301.
long long WholeDigits(const VARIANT& value) noexcept
{
    if (value.vt == VT_BSTR) {
        BYTE digits[40];
        NUMPARSE number = {.cDig = ARRAYSIZE(digits), .dwInFlags = NUMPRS_STD};
        if (!value.bstrVal || FAILED(VarParseNumFromStr(value.bstrVal, LOCALE_USER_DEFAULT, 0, &number, digits)))
            return 0;
        return std::max(0LL, static_cast<long long>(number.cDig) + number.nPwr10);
    }
    Variant number;
    if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&value), 0, VT_R8)) || !std::isfinite(number.dblVal))
        return 0;
    const double magnitude = std::abs(number.dblVal);
    return magnitude < 1 ? 1 : static_cast<long long>(std::log10(magnitude)) + 1;
}

/// The values whose longest text the estimate below knows. The formatter would also follow a reference or ask an
/// object for its value, whose text may be of any length.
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

/// Whether the platform's formatter can hold all that it may make of the value. A text can be placed whole, and
/// a number's digits may be grouped; any value may also become its own text, a date and time at the longest.
bool FitsTheFormatter(const VARIANT& value, std::wstring_view format) noexcept
{
    if (!IsPlainValue(value.vt))
        return false;
    constexpr long long kWidestValueText = 32;
    constexpr long long kWidestPerDigit = 3;
    const long long text = value.vt == VT_BSTR ? SysStringLen(value.bstrVal) : 0;
    const long long width = static_cast<long long>(WidestTextOfFormat(format)) + text +
                            kWidestPerDigit * WholeDigits(value) + kWidestValueText;
    return width <= static_cast<long long>(kWidestFormattedText);
}

std::wstring ValueToText(const VARIANT& value, LCID locale)
{
    constexpr size_t kBooleanCapacity = 32;
    if (value.vt == VT_BOOL)
        return LoadText(locale, value.boolVal ? IDS_TRUE : IDS_FALSE, kBooleanCapacity);
    return VariantToText(value, locale);
}

} // namespace

std::wstring RawText(const VARIANT& value)
{
    Variant text;
    if (FAILED(VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR)))
        return {};
    return std::wstring(TextOrEmpty(text.bstrVal));
}

std::wstring FormatValue(const VARIANT& value, const Bstr& format, LCID locale)
{
    constexpr int kSystemDefault = 0;
    if (format.empty() || !FitsTheFormatter(value, format))
        return ValueToText(value, locale);
    Bstr text;
    if (FAILED(VarFormat(const_cast<VARIANT*>(&value), format.Get(), kSystemDefault, kSystemDefault, 0, text.Put())))
        return {};
    return text.c_str();
}

std::wstring_view GroupNameFromPath(std::wstring_view path) noexcept
{
    const std::wstring_view last = path.substr(path.rfind(L'/') + 1);
    const size_t open = last.find(L'[');
    const size_t close = last.rfind(L']');
    return open < close && close != last.npos ? last.substr(open + 1, close - open - 1) : std::wstring_view();
}

bool IsSameName(const Bstr& left, const Bstr& right) noexcept
{
    return !left.empty() && VarBstrCmp(left.Get(), right.Get(), LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
}

} // namespace folvane
