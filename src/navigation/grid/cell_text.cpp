#include "navigation/grid/cell_text.h"

#include "com/value_text.h"
#include "localization/texts.h"
#include "text/strings.h"

#include <algorithm>
#include <cmath>

namespace folvane {

namespace {

// The platform's formatter builds its result in a fixed buffer on its stack and writes past it unchecked: 284
// characters of result corrupt the caller's registers, 292 end the process. Only what cannot make more than the 255
// characters of a 256-character buffer is handed over.
constexpr size_t kWidestFormattedText = 255;

// The widest texts of a date part in any locale that the platform knows, each with a little room: months of 21
// characters, weekdays of 15, long dates of 57, short dates of 13, times of 22, AM and PM of 11, time separators of 5.
constexpr size_t kWidestLongDate = 64;
constexpr size_t kWidestShortDate = 16;
constexpr size_t kWidestTime = 24;
constexpr size_t kWidestGeneralDate = kWidestShortDate + 1 + kWidestTime;
constexpr size_t kWidestMonth = 24;
constexpr size_t kWidestMonthAbbreviation = 16;
constexpr size_t kWidestWeekday = 16;
constexpr size_t kWidestWeekdayAbbreviation = 12;
constexpr size_t kWidestDesignator = 12;
constexpr size_t kWidestDateSeparator = 5;
constexpr size_t kWidestNumberSeparator = 3;
/// A value's own text, which the formatter gives where the format does not fit the value: a date's is its general
/// date, a decimal's at most the 31 characters of "-0.0000000000000000000000000001".
constexpr size_t kWidestValueText = kWidestGeneralDate;
/// The digits and the sign that an exponent writes: "E-308".
constexpr size_t kWidestExponent = 4;

using Kind = CellFormat::Kind;
using Shape = CellFormat::Shape;

struct NamedFormat {
    std::wstring_view name;
    Shape shape;
};

/// The formats that the platform's formatter takes by name, in any case, and what each makes at the most: "General
/// Number" and "Yes/No" a value's own text, "Currency" "($1,234.00)" in the locale's currency, "Scientific"
/// "-1.23E+308". Medium Date is the long date, Medium Time "09:23 PM".
constexpr NamedFormat kNamedFormats[] = {
    {L"General Number", {.width = kWidestValueText, .kind = Kind::Number, .writesWholeDigits = false}},
    {L"Currency", {.width = 16, .kind = Kind::Number, .groupsDigits = true}},
    {L"Fixed", {.width = 8, .kind = Kind::Number}},
    {L"Standard", {.width = 8, .kind = Kind::Number, .groupsDigits = true}},
    {L"Percent", {.width = 9, .kind = Kind::Number, .isPercent = true}},
    {L"Scientific", {.width = 12, .kind = Kind::Number, .writesWholeDigits = false, .writesExponent = true}},
    {L"Yes/No", {.width = 8, .kind = Kind::Number, .writesWholeDigits = false}},
    {L"True/False", {.width = 8, .kind = Kind::Number, .writesWholeDigits = false}},
    {L"On/Off", {.width = 8, .kind = Kind::Number, .writesWholeDigits = false}},
    {L"General Date", {.width = kWidestGeneralDate, .kind = Kind::Date}},
    {L"Long Date", {.width = kWidestLongDate, .kind = Kind::Date}},
    {L"Medium Date", {.width = kWidestLongDate, .kind = Kind::Date}},
    {L"Short Date", {.width = kWidestShortDate, .kind = Kind::Date}},
    {L"Long Time", {.width = kWidestTime, .kind = Kind::Date}},
    {L"Medium Time", {.width = kWidestTime, .kind = Kind::Date}},
    {L"Short Time", {.width = kWidestTime, .kind = Kind::Date}},
};

const NamedFormat* FindNamedFormat(std::wstring_view format) noexcept
{
    const auto found = std::ranges::find_if(kNamedFormats, [&](const NamedFormat& named) {
        return CompareStringOrdinal(format.data(), static_cast<int>(format.size()), named.name.data(),
                                    static_cast<int>(named.name.size()), TRUE) == CSTR_EQUAL;
    });
    return found == std::end(kNamedFormats) ? nullptr : found;
}

wchar_t AsciiLower(wchar_t ch) noexcept
{
    return ch >= L'A' && ch <= L'Z' ? ch | 0x20 : ch;
}

/// The length of "AM/PM", "AMPM" or "A/P" in any case at the start of the text, else 0.
size_t DesignatorLength(std::wstring_view text) noexcept
{
    for (const std::wstring_view designator : {L"am/pm", L"ampm", L"a/p"}) {
        if (text.size() >= designator.size() &&
            std::ranges::equal(text.substr(0, designator.size()), designator, {}, AsciiLower))
            return designator.size();
    }
    return 0;
}

/// The widest that a run of one date letter makes. The formatter cuts a run into the parts it knows ("dddddd" a long
/// date, "ddd" a short weekday, "y" the day of the year, "ttttt" a time) in ways of its own: "mmmmm" writes three
/// characters, "yyyyy" fails. So the run counts as its widest cut into those parts.
size_t WidestRun(wchar_t letter, size_t length) noexcept
{
    struct Parts {
        wchar_t letter;
        size_t widths[6]; // of one letter, two, and so on; 0 where that many make no part
    };
    static constexpr Parts kParts[] = {
        {L'c', {kWidestGeneralDate}},
        {L'd', {2, 2, kWidestWeekdayAbbreviation, kWidestWeekday, kWidestShortDate, kWidestLongDate}},
        {L'm', {2, 2, kWidestMonthAbbreviation, kWidestMonth}},
        {L'y', {3, 2, 0, 4}},
        {L'h', {2, 2}},
        {L'n', {2, 2}},
        {L's', {2, 2}},
        {L'w', {2, 2}},
        {L'q', {1}},
        {L't', {1, 0, 0, 0, kWidestTime}},
    };
    const auto parts = std::ranges::find(kParts, letter, &Parts::letter);
    if (parts == std::end(kParts))
        return length;
    // The widest of each length from the widest of the shorter ones; a run is at most a format long.
    size_t widest[256] = {};
    length = std::min(length, std::size(widest) - 1);
    for (size_t total = 1; total <= length; ++total) {
        for (size_t part = 1; part <= std::min(total, std::size(parts->widths)); ++part) {
            if (parts->widths[part - 1])
                widest[total] = std::max(widest[total], parts->widths[part - 1] + widest[total - part]);
        }
    }
    return widest[length];
}

bool IsDateLetter(wchar_t lower) noexcept
{
    return std::wstring_view(L"cdhmnqswy").find(lower) != std::wstring_view::npos;
}

/// Reads the format as the platform's formatter does: its kind is that of its first typed character ("0", "#" and
/// "." a number; a date letter, "/" and ":" a date; "@", "&", "<", ">" and "!" a text), characters of other kinds
/// after it are literals, and a value that does not fit the kind comes back as its own text.
Shape ShapeOf(std::wstring_view format) noexcept
{
    if (const NamedFormat* named = FindNamedFormat(format))
        return named->shape;
    Shape shape;
    const auto type = [&](Kind kind) {
        if (shape.kind == Kind::Untyped)
            shape.kind = kind;
    };
    bool hasSections = false;
    bool hasDigitPlaces = false;
    bool isQuoted = false;
    for (size_t at = 0; at < format.size(); ++at) {
        const wchar_t ch = format[at];
        const wchar_t lower = AsciiLower(ch);
        if (isQuoted && ch != L'"') {
            ++shape.width;
        } else if (ch == L'"') {
            // A quote that nothing closes quotes the rest.
            isQuoted = !isQuoted;
        } else if (ch == L'\\') {
            shape.width += at + 1 < format.size();
            ++at;
        } else if (ch == L';') {
            hasSections = true;
        } else if (ch == L'0' || ch == L'#') {
            type(Kind::Number);
            hasDigitPlaces = true;
            ++shape.width;
        } else if (ch == L'.') {
            type(Kind::Number);
            hasDigitPlaces = true;
            shape.width += kWidestNumberSeparator;
        } else if (ch == L',') {
            shape.groupsDigits = true;
            ++shape.width;
        } else if (ch == L'%') {
            shape.isPercent = true;
            ++shape.width;
        } else if (lower == L'e' && at + 1 < format.size() && (format[at + 1] == L'+' || format[at + 1] == L'-')) {
            // Each one writes the exponent, and after a digit's place it takes the whole digits.
            shape.writesExponent = shape.writesExponent || hasDigitPlaces;
            shape.width += 2 + kWidestExponent;
            ++at;
        } else if (ch == L'/' || ch == L':') {
            type(Kind::Date);
            shape.width += kWidestDateSeparator;
        } else if (ch == L'@' || ch == L'&') {
            type(Kind::Text);
            ++shape.textPlaces;
            ++shape.width;
        } else if (ch == L'<' || ch == L'>' || ch == L'!') {
            type(Kind::Text);
            ++shape.textMarks;
            ++shape.width;
        } else if (const size_t designator = DesignatorLength(format.substr(at))) {
            // The locale's AM or PM, or the letters of the format, whichever the formatter makes of them.
            type(Kind::Date);
            shape.width += kWidestDesignator;
            at += designator - 1;
        } else if (IsDateLetter(lower) || lower == L't') {
            size_t length = 1;
            while (at + length < format.size() && AsciiLower(format[at + length]) == lower)
                ++length;
            if (lower != L't' || length >= 5)
                type(Kind::Date);
            shape.width += WidestRun(lower, length);
            at += length - 1;
        } else {
            ++shape.width;
        }
    }
    // An exponent takes the whole digits beyond its places where one section holds every number.
    shape.writesWholeDigits = !shape.writesExponent || hasSections;
    return shape;
}

/// The digits of the whole part, which a format such as "0" writes in full. A text counts as the number it reads
/// as in the user's locale or in the formatter's own, United States English, so "1e300" has 301.
size_t WholeDigits(const VARIANT& value) noexcept
{
    if (value.vt == VT_BSTR) {
        constexpr LCID kUnitedStates = 0x0409;
        long most = 0;
        for (const LCID locale : {LOCALE_USER_DEFAULT, kUnitedStates}) {
            BYTE digits[40];
            NUMPARSE number = {.cDig = ARRAYSIZE(digits), .dwInFlags = NUMPRS_STD};
            if (value.bstrVal && SUCCEEDED(VarParseNumFromStr(value.bstrVal, locale, 0, &number, digits)))
                most = std::max(most, static_cast<long>(number.cDig) + number.nPwr10);
        }
        return static_cast<size_t>(most);
    }
    Variant number;
    if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&value), 0, VT_R8)) || !std::isfinite(number.dblVal))
        return 0;
    const double magnitude = std::abs(number.dblVal);
    return magnitude < 1 ? 1 : static_cast<size_t>(std::log10(magnitude)) + 1;
}

/// The whole digits as a number format writes them: one more where rounding carries, two more for a percentage, the
/// locale's separators between groups of three, and a sign.
size_t WholeDigitsWidth(const Shape& shape, const VARIANT& value) noexcept
{
    const size_t sign = 1;
    if (!shape.writesWholeDigits)
        return sign;
    const size_t digits = WholeDigits(value) + 1 + (shape.isPercent ? 2 : 0);
    return sign + digits + (shape.groupsDigits ? (digits - 1) / 3 * kWidestNumberSeparator : 0);
}

std::wstring ValueToText(const VARIANT& value, LCID locale, LocaleNumberFormat& numbers)
{
    constexpr size_t kBooleanCapacity = 32;
    if (value.vt == VT_BOOL)
        return LoadText(locale, value.boolVal ? IDS_TRUE : IDS_FALSE, kBooleanCapacity);
    return VariantToText(value, locale, numbers);
}

} // namespace

/// The format up to its first NUL, with room after its end. The formatter takes a general date "c" and the four
/// characters after it as one token, so each "c" gets four of its own, two empty literals, and one more empty
/// literal: without that, a literal right after the date is added to the literal before it, in place of the date. A
/// named format is taken as it is.
CellFormat::CellFormat(std::wstring_view format) noexcept
{
    format = format.substr(0, format.find(L'\0'));
    m_shape = ShapeOf(format);
    if (FindNamedFormat(format)) {
        for (const wchar_t ch : format)
            Append(ch);
    } else {
        Copy(format);
    }
}

void CellFormat::Copy(std::wstring_view format) noexcept
{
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
            for (const wchar_t quote : std::wstring_view(L"\"\"\"\"\"\""))
                Append(quote);
    }
}

void CellFormat::Append(wchar_t ch) noexcept
{
    if (m_length < kLongest)
        m_text[m_length] = ch;
    ++m_length;
}

size_t CellFormat::WidestText(const VARIANT& value) const noexcept
{
    // None when the format is longer than the positions that the formatter keeps in bytes reach.
    if (m_length > kLongest)
        return SIZE_MAX;
    const Shape& shape = m_shape;
    const bool isText = value.vt == VT_BSTR;
    const size_t ownText = isText ? SysStringLen(value.bstrVal) : kWidestValueText;
    switch (shape.kind) {
    case Kind::Text:
        return shape.width - shape.textMarks - shape.textPlaces + std::max(ownText, shape.textPlaces);
    case Kind::Date:
        // A date's serial number writes nothing.
        if (value.vt == VT_DATE)
            return shape.width;
        break;
    case Kind::Number:
    case Kind::Untyped:
        break;
    }
    // A value that the format does not fit (a text that reads as no number, a date under a number format, a number
    // beyond the dates or past what an exponent shows) comes back as its own text, without the format's literals.
    return std::max(shape.kind == Kind::Date ? shape.width : shape.width + WholeDigitsWidth(shape, value), ownText);
}

std::wstring CellFormat::Text(const PlainValue& plain, LCID locale, LocaleNumberFormat& numbers) const
{
    constexpr int kSystemDefault = 0;
    // Neither a value without a plain form nor an object whose value is empty has a text.
    if (!plain.Get() || !HasValue(*plain.Get()))
        return {};
    const VARIANT& value = *plain.Get();
    if (m_length == 0)
        return ValueToText(value, locale, numbers);
    Bstr text;
    if (WidestText(value) <= kWidestFormattedText &&
        SUCCEEDED(VarFormat(const_cast<VARIANT*>(&value), const_cast<wchar_t*>(m_text), kSystemDefault, kSystemDefault,
                            0, text.Put())))
        return text.c_str();
    // A format that the formatter refuses gives an empty text where the value has no plain text either.
    try {
        return ValueToText(value, locale, numbers);
    } catch (const _com_error& error) {
        if (error.Error() == E_OUTOFMEMORY)
            throw;
        return {};
    }
}

std::wstring RawText(const PlainValue& value)
{
    Variant text;
    if (!value.Get() || FAILED(VariantChangeType(&text, const_cast<VARIANT*>(value.Get()), 0, VT_BSTR)))
        return {};
    return std::wstring(TextOrEmpty(text.bstrVal));
}

std::wstring FormatValue(const PlainValue& value, std::wstring_view format, LCID locale)
{
    LocaleNumberFormat numbers;
    return CellFormat(format).Text(value, locale, numbers);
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
