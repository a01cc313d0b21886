#include "navigation/grid/cell_text.h"

#include "com/value_text.h"
#include "localization/texts.h"
#include "text/strings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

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

/// Whether the platform's formatter can hold all that it may make of the value. A text can be placed whole, and
/// a number's digits may be grouped; any value may also become its own text, a date and time at the longest.
bool FitsTheFormatter(const VARIANT& value, std::wstring_view format) noexcept
{
    constexpr long long kWidestValueText = 32;
    constexpr long long kWidestPerDigit = 3;
    const long long text = value.vt == VT_BSTR ? SysStringLen(value.bstrVal) : 0;
    const long long width = static_cast<long long>(WidestTextOfFormat(format)) + text +
                            kWidestPerDigit * WholeDigits(value) + kWidestValueText;
    return width <= static_cast<long long>(kWidestFormattedText);
}

/// The format as the platform's formatter can take it: cut at its first NUL, with room after its end, and none when it
/// is longer than the positions that the formatter keeps in bytes reach. The formatter takes a general date "c" and
/// the four characters after it as one token, so each "c" gets four of its own, two empty literals, and one more empty
/// literal: without that, a literal right after the date is added to the literal before it, in place of the date.
class FormatCopy {
public:
    explicit FormatCopy(std::wstring_view format) noexcept
    {
        Copy(format.substr(0, format.find(L'\0')));
        if (m_length <= kLongest)
            std::fill_n(m_text + m_length, kRoom, L'\0');
    }

    /// Empty where there is no format to hand over.
    std::wstring_view View() const noexcept { return m_length <= kLongest ? std::wstring_view(m_text, m_length) : L""; }
    /// Only where the view is not empty.
    const wchar_t* Text() const noexcept { return m_text; }

private:
    static constexpr size_t kLongest = 255;
    static constexpr size_t kRoom = 1 + 4; // the NUL, and the characters that a general date takes with it
    static constexpr std::wstring_view kAfterGeneralDate = L"\"\"\"\"\"\"";

    /// The formats that the platform knows by name, whose "c" is none.
    static bool IsNamedFormat(std::wstring_view format) noexcept
    {
        return std::ranges::any_of(
            std::initializer_list<std::wstring_view>{L"Currency", L"Scientific"}, [&](std::wstring_view name) {
                return CompareStringOrdinal(format.data(), static_cast<int>(format.size()), name.data(),
                                            static_cast<int>(name.size()), TRUE) == CSTR_EQUAL;
            });
    }

    void Copy(std::wstring_view format) noexcept
    {
        if (IsNamedFormat(format))
            return Append(format);
        bool isQuoted = false;
        bool isEscaped = false;
        for (const wchar_t ch : format) {
            Append(ch);
            if (isEscaped)
                isEscaped = false;
            else if (ch == L'"')
                isQuoted = !isQuoted;
            else if (isQuoted)
                continue;
            else if (ch == L'\\')
                isEscaped = true;
            else if ((ch | 0x20) == L'c')
                Append(kAfterGeneralDate);
        }
    }

    void Append(std::wstring_view text) noexcept
    {
        for (const wchar_t ch : text)
            Append(ch);
    }
    void Append(wchar_t ch) noexcept
    {
        if (m_length < kLongest)
            m_text[m_length] = ch;
        ++m_length;
    }

    size_t m_length = 0;
    wchar_t m_text[kLongest + kRoom];
};

std::wstring ValueToText(const VARIANT& value, LCID locale)
{
    constexpr size_t kBooleanCapacity = 32;
    if (value.vt == VT_BOOL)
        return LoadText(locale, value.boolVal ? IDS_TRUE : IDS_FALSE, kBooleanCapacity);
    return VariantToText(value, locale);
}

} // namespace

std::wstring RawText(const PlainValue& value)
{
    Variant text;
    if (!value.Get() || FAILED(VariantChangeType(&text, const_cast<VARIANT*>(value.Get()), 0, VT_BSTR)))
        return {};
    return std::wstring(TextOrEmpty(text.bstrVal));
}

std::wstring FormatValue(const PlainValue& plain, std::wstring_view format, LCID locale)
{
    constexpr int kSystemDefault = 0;
    // Neither a value without a plain form nor an object whose value is empty has a text.
    if (!plain.Get() || !HasValue(*plain.Get()))
        return {};
    const VARIANT& value = *plain.Get();
    const FormatCopy copy(format);
    if (copy.View().empty() || !FitsTheFormatter(value, copy.View()))
        return ValueToText(value, locale);
    Bstr text;
    if (FAILED(VarFormat(const_cast<VARIANT*>(&value), const_cast<wchar_t*>(copy.Text()), kSystemDefault,
                         kSystemDefault, 0, text.Put())))
        return ValueToText(value, locale);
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
