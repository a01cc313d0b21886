#include "navigation/grid/cell_text.h"

#include "com/value_text.h"
#include "localization/texts.h"
#include "text/strings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace folvane {

namespace {

// The platform's formatter builds its result in a fixed buffer on its stack and writes past it unchecked: 284
// characters of result corrupt the caller's registers, 292 end the process. Only what cannot make more than the 255
// characters of a 256-character buffer is handed over.
constexpr size_t kWidestFormattedText = 255;

// The widest texts of a date part in any locale that the platform knows, each with a little room: months of 21
// characters, weekdays of 15, long dates of 57, short dates of 13, times of 22, AM and PM of 11, time separators of 5.
// The user's own settings can make the pictures and the texts that they name wider.
constexpr size_t kWidestLongDate = 64;
constexpr size_t kWidestShortDate = 16;
constexpr size_t kWidestTime = 24;
constexpr size_t kWidestMonth = 24;
constexpr size_t kWidestMonthAbbreviation = 16;
constexpr size_t kWidestWeekday = 16;
constexpr size_t kWidestWeekdayAbbreviation = 12;
constexpr size_t kWidestEra = 12;
constexpr size_t kWidestDesignator = 12;
constexpr size_t kWidestDateSeparator = 5;
constexpr size_t kWidestNumberSeparator = 3;
/// The digits and the sign that an exponent writes: "E-308".
constexpr size_t kWidestExponent = 4;
/// The width of a setting that the platform does not give: more than the formatter holds, and small enough to add up.
constexpr size_t kUnreadable = 1 << 16;

using Kind = CellFormat::Kind;
using Shape = CellFormat::Shape;
using Widths = CellFormat::Widths;

struct NamedFormat {
    std::wstring_view name;
    Shape shape;
    size_t (*width)(const Widths& widths);
};

/// The formats that the platform's formatter takes by name, in any case, and what each makes at the most besides the
/// whole digits: "General Number" and "Yes/No" a value's own text, "Currency" "($1,234.00)" in the locale's currency,
/// "Scientific" "-1.23E+308". Medium Date is the long date, Medium Time "09:23 PM" and Short Time "09:23".
constexpr NamedFormat kNamedFormats[] = {
    {L"General Number",
     {.kind = Kind::Number, .writesWholeDigits = false},
     [](const Widths& widths) { return widths.ValueText(); }},
    {L"Currency",
     {.kind = Kind::Number, .groupsDigits = true},
     [](const Widths& widths) { return std::max<size_t>(16, 2 + widths.currency + 1 + widths.decimal + 2); }},
    {L"Fixed", {.kind = Kind::Number}, [](const Widths& widths) { return std::max<size_t>(8, widths.decimal + 2); }},
    {L"Standard",
     {.kind = Kind::Number, .groupsDigits = true},
     [](const Widths& widths) { return std::max<size_t>(8, widths.decimal + 2); }},
    {L"Percent",
     {.kind = Kind::Number, .isPercent = true},
     [](const Widths& widths) { return std::max<size_t>(9, widths.decimal + 3); }},
    {L"Scientific",
     {.kind = Kind::Number, .writesWholeDigits = false, .writesExponent = true},
     [](const Widths& widths) { return std::max<size_t>(12, 1 + widths.decimal + 2 + 2 + kWidestExponent); }},
    {L"Yes/No", {.kind = Kind::Number, .writesWholeDigits = false}, [](const Widths&) -> size_t { return 8; }},
    {L"True/False", {.kind = Kind::Number, .writesWholeDigits = false}, [](const Widths&) -> size_t { return 8; }},
    {L"On/Off", {.kind = Kind::Number, .writesWholeDigits = false}, [](const Widths&) -> size_t { return 8; }},
    {L"General Date", {.kind = Kind::Date}, [](const Widths& widths) { return widths.GeneralDate(); }},
    {L"Long Date", {.kind = Kind::Date}, [](const Widths& widths) { return widths.longDate; }},
    {L"Medium Date", {.kind = Kind::Date}, [](const Widths& widths) { return widths.longDate; }},
    {L"Short Date", {.kind = Kind::Date}, [](const Widths& widths) { return widths.shortDate; }},
    {L"Long Time", {.kind = Kind::Date}, [](const Widths& widths) { return widths.time; }},
    {L"Medium Time",
     {.kind = Kind::Date},
     [](const Widths& widths) { return std::max(kWidestTime, 2 + widths.separator + 2 + 1 + widths.designator); }},
    {L"Short Time",
     {.kind = Kind::Date},
     [](const Widths& widths) { return std::max(kWidestTime, 2 + widths.separator + 2); }},
};

const NamedFormat* FindNamedFormat(std::wstring_view format) noexcept
{
    const auto found = std::ranges::find_if(kNamedFormats, [&](const NamedFormat& named) {
        return CompareStringOrdinal(format.data(), static_cast<int>(format.size()), named.name.data(),
                                    static_cast<int>(named.name.size()), TRUE) == CSTR_EQUAL;
    });
    return found == std::end(kNamedFormats) ? nullptr : found;
}

/// What runs of one letter make: a format's date letters, or the letters of a date or time picture.
struct Parts {
    wchar_t letter;
    size_t widths[6]; // of one letter, two, and so on; 0 where that many make no part
};

/// The widest that a run of one letter makes. The formatter cuts a run into the parts it knows in ways of its own, so
/// the run counts as its widest cut into those parts. A letter that has no parts writes itself.
size_t WidestRun(std::span<const Parts> table, wchar_t letter, size_t length) noexcept
{
    const auto parts = std::ranges::find(table, letter, &Parts::letter);
    if (parts == table.end())
        return length;
    // The widest of each length from the widest of the shorter ones that a part reaches back to.
    constexpr size_t kLongestPart = std::size(Parts{}.widths);
    size_t widest[kLongestPart + 1] = {};
    for (size_t total = 1; total <= length; ++total) {
        size_t best = 0;
        for (size_t part = 1; part <= std::min(total, kLongestPart); ++part) {
            if (parts->widths[part - 1])
                best = std::max(best, parts->widths[part - 1] + widest[(total - part) % std::size(widest)]);
        }
        widest[total % std::size(widest)] = best;
    }
    return widest[length % std::size(widest)];
}

/// The parts of a date picture: "d" and "dd" the day, "ddd" the weekday's abbreviation and "dddd" its name, "M" and
/// "MM" the month, "MMM" its abbreviation and "MMMM" its name, "y" and "yy" the year of the century, "yyy" and
/// "yyyy" the year, "g" and "gg" the era. The formatter also reads the letters of a quoted part as parts ("'year'"
/// writes "'24ear'"), where "g" writes itself and "gg" three characters.
std::array<Parts, 4> DatePictureParts(const Widths& widths, bool isQuoted) noexcept
{
    return {{
        {L'd', {2, 2, widths.weekdayAbbreviation, widths.weekday}},
        {L'M', {2, 2, widths.monthAbbreviation, widths.month}},
        {L'y', {2, 2, 4, 4}},
        isQuoted ? Parts{L'g', {1, 3}} : Parts{L'g', {kWidestEra, kWidestEra}},
    }};
}

/// The parts of a time picture: the hours, minutes and seconds with one letter or two, "t" the first character of
/// the designator, which may take two, and "tt" all of it. A quoted part writes itself.
std::array<Parts, 5> TimePictureParts(const Widths& widths) noexcept
{
    return {{{L'h', {2, 2}}, {L'H', {2, 2}}, {L'm', {2, 2}}, {L's', {2, 2}}, {L't', {2, widths.designator}}}};
}

/// A picture takes a run of one letter whole, as the part of its length or, where it is longer, of the longest part.
/// It writes at least its letters, as where the platform reads them as quoted. A letter that has no parts writes
/// itself.
size_t WidestPictureRun(std::span<const Parts> table, wchar_t letter, size_t length) noexcept
{
    const auto parts = std::ranges::find(table, letter, &Parts::letter);
    if (parts == table.end())
        return length;
    size_t part = std::min(length, std::size(parts->widths));
    while (part > 1 && !parts->widths[part - 1])
        --part;
    return std::max(length, parts->widths[part - 1]);
}

/// The widest that the formatter writes for a date or time picture: each run of one letter as its part, one of a
/// quoted part where it is quoted, and every other character, the quotes among them, as itself.
size_t WidestPicture(std::wstring_view picture, std::span<const Parts> parts,
                     std::span<const Parts> quotedParts) noexcept
{
    size_t width = 0;
    bool isQuoted = false;
    for (size_t at = 0; at < picture.size();) {
        size_t length = 1;
        while (at + length < picture.size() && picture[at + length] == picture[at])
            ++length;
        // Two quotes in a row are a quote, inside a quoted part and outside.
        if (picture[at] == L'\'' && length % 2)
            isQuoted = !isQuoted;
        width += WidestPictureRun(isQuoted ? quotedParts : parts, picture[at], length);
        at += length;
    }
    return width;
}

size_t Length(std::wstring_view text) noexcept
{
    return text.size();
}

/// What `widthOf` makes of a setting of the user's default locale as the formatter reads it, the user's override
/// included, and never less than `floor`.
template <class WidthOf>
size_t SettingWidth(LCTYPE type, size_t floor, WidthOf widthOf) noexcept
{
    // The platform keeps settings of at most 80 characters.
    wchar_t text[256];
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, static_cast<int>(std::size(text)));
    if (length <= 0)
        return kUnreadable;
    return std::max(floor, widthOf(std::wstring_view(text, length - 1)));
}

/// The widest of `count` names of the locale from `first` on, as the formatter reads them.
size_t WidestName(LCTYPE first, LCTYPE count, LCTYPE flags) noexcept
{
    size_t widest = 0;
    for (LCTYPE name = first; name < first + count; ++name)
        widest = std::max(widest, SettingWidth(name | flags, 0, Length));
    return widest;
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

/// The parts of a run of one date letter of a format, in any case: "dddddd" a long date, "ddd" a short weekday, "y"
/// the day of the year, "ttttt" a time. The formatter cuts a longer run in ways of its own: "mmmmm" writes three
/// characters, "yyyyy" fails.
std::array<Parts, 10> FormatDateParts(const Widths& widths) noexcept
{
    return {{
        {L'c', {widths.GeneralDate()}},
        {L'd', {2, 2, widths.weekdayAbbreviation, widths.weekday, widths.shortDate, widths.longDate}},
        {L'm', {2, 2, widths.monthAbbreviation, widths.month}},
        {L'y', {3, 2, 0, 4}},
        {L'h', {2, 2}},
        {L'n', {2, 2}},
        {L's', {2, 2}},
        {L'w', {2, 2}},
        {L'q', {1}},
        {L't', {1, 0, 0, 0, widths.time}},
    }};
}

bool IsDateLetter(wchar_t lower) noexcept
{
    return std::wstring_view(L"cdhmnqswy").find(lower) != std::wstring_view::npos;
}

/// Reads the format as the platform's formatter does: its kind is that of its first typed character ("0", "#" and
/// "." a number; a date letter, "/" and ":" a date; "@", "&", "<", ">" and "!" a text), characters of other kinds
/// after it are literals, and a value that does not fit the kind comes back as its own text.
Shape ShapeOf(std::wstring_view format, const Widths& widths) noexcept
{
    if (const NamedFormat* named = FindNamedFormat(format)) {
        Shape shape = named->shape;
        shape.width = named->width(widths);
        return shape;
    }
    const auto dateParts = FormatDateParts(widths);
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
            shape.width += widths.decimal;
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
            shape.width += widths.separator;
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
            shape.width += widths.designator;
            at += designator - 1;
        } else if (IsDateLetter(lower) || lower == L't') {
            size_t length = 1;
            while (at + length < format.size() && AsciiLower(format[at + length]) == lower)
                ++length;
            if (lower != L't' || length >= 5)
                type(Kind::Date);
            shape.width += WidestRun(dateParts, lower, length);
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
size_t WholeDigitsWidth(const Shape& shape, const Widths& widths, const VARIANT& value) noexcept
{
    const size_t sign = widths.negativeSign;
    if (!shape.writesWholeDigits)
        return sign;
    const size_t digits = WholeDigits(value) + 1 + (shape.isPercent ? 2 : 0);
    return sign + digits + (shape.groupsDigits ? (digits - 1) / 3 * widths.thousand : 0);
}

std::wstring ValueToText(const VARIANT& value, LCID locale, LocaleNumberFormat& numbers)
{
    constexpr size_t kBooleanCapacity = 32;
    if (value.vt == VT_BOOL)
        return LoadText(locale, value.boolVal ? IDS_TRUE : IDS_FALSE, kBooleanCapacity);
    return VariantToText(value, locale, numbers);
}

} // namespace

CellFormat::Widths CellFormat::Widths::Floor() noexcept
{
    return {.month = kWidestMonth,
            .monthAbbreviation = kWidestMonthAbbreviation,
            .weekday = kWidestWeekday,
            .weekdayAbbreviation = kWidestWeekdayAbbreviation,
            .longDate = kWidestLongDate,
            .shortDate = kWidestShortDate,
            .time = kWidestTime,
            .designator = kWidestDesignator,
            .separator = kWidestDateSeparator,
            .decimal = kWidestNumberSeparator,
            .thousand = kWidestNumberSeparator,
            .negativeSign = 1,
            .currency = 0};
}

CellFormat::Widths CellFormat::Widths::Now() noexcept
{
    const Widths floor = Floor();
    Widths widths = floor;
    widths.designator = std::max(SettingWidth(LOCALE_S1159, floor.designator, Length),
                                 SettingWidth(LOCALE_S2359, floor.designator, Length));
    widths.month = std::max(WidestName(LOCALE_SMONTHNAME1, 12, 0),
                            WidestName(LOCALE_SMONTHNAME1, 12, LOCALE_RETURN_GENITIVE_NAMES));
    widths.monthAbbreviation = std::max(WidestName(LOCALE_SABBREVMONTHNAME1, 12, 0),
                                        WidestName(LOCALE_SABBREVMONTHNAME1, 12, LOCALE_RETURN_GENITIVE_NAMES));
    widths.weekday = WidestName(LOCALE_SDAYNAME1, 7, 0);
    widths.weekdayAbbreviation = WidestName(LOCALE_SABBREVDAYNAME1, 7, 0);
    const auto dateParts = DatePictureParts(widths, false);
    const auto quotedDateParts = DatePictureParts(widths, true);
    const auto datePicture = [&](std::wstring_view picture) {
        return WidestPicture(picture, dateParts, quotedDateParts);
    };
    widths.longDate = SettingWidth(LOCALE_SLONGDATE, floor.longDate, datePicture);
    widths.shortDate = SettingWidth(LOCALE_SSHORTDATE, floor.shortDate, datePicture);
    const auto timeParts = TimePictureParts(widths);
    widths.time = SettingWidth(LOCALE_STIMEFORMAT, floor.time,
                               [&](std::wstring_view picture) { return WidestPicture(picture, timeParts, {}); });
    widths.separator = std::max(SettingWidth(LOCALE_SDATE, floor.separator, Length),
                                SettingWidth(LOCALE_STIME, floor.separator, Length));
    widths.decimal = SettingWidth(LOCALE_SDECIMAL, floor.decimal, Length);
    widths.thousand = SettingWidth(LOCALE_STHOUSAND, floor.thousand, Length);
    widths.negativeSign = SettingWidth(LOCALE_SNEGATIVESIGN, floor.negativeSign, Length);
    widths.currency = SettingWidth(LOCALE_SCURRENCY, floor.currency, Length);
    return widths;
}

size_t CellFormat::Widths::ValueText() const noexcept
{
    constexpr size_t kWidestDecimalDigits = 1 + 28;
    return std::max(GeneralDate(), negativeSign + decimal + kWidestDecimalDigits);
}

/// The format up to its first NUL, with room after its end. The formatter takes a general date "c" and the four
/// characters after it as one token, so each "c" gets four of its own, two empty literals, and one more empty
/// literal: without that, a literal right after the date is added to the literal before it, in place of the date. A
/// named format is taken as it is.
CellFormat::CellFormat() noexcept : CellFormat(std::wstring_view(), Widths::Floor()) {}

CellFormat::CellFormat(std::wstring_view format) noexcept
    : CellFormat(format, format.empty() ? Widths::Floor() : Widths::Now())
{
}

CellFormat::CellFormat(std::wstring_view format, const Widths& widths) noexcept : m_widths(widths)
{
    format = format.substr(0, format.find(L'\0'));
    m_shape = ShapeOf(format, m_widths);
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
    const size_t ownText = isText ? SysStringLen(value.bstrVal) : m_widths.ValueText();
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
    return std::max(shape.kind == Kind::Date ? shape.width : shape.width + WholeDigitsWidth(shape, m_widths, value),
                    ownText);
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
