// The search grid's column formats as a host meets them through the registered DLL: each cell holds the platform's
// own formatter's text of the value, whatever the format and the value's type, wherever that text is well within the
// formatter's buffer.

#include "dll/grid_cells.h"

#include <limits>
#include <optional>

namespace folvane::test {
namespace {

/// What the platform's formatter makes of the value by itself; none where it fails.
std::optional<std::wstring> PlatformText(const VARIANT& value, const std::wstring& format)
{
    Bstr text;
    if (FAILED(VarFormat(const_cast<VARIANT*>(&value), const_cast<wchar_t*>(format.c_str()), 0, 0, 0, text.Put())))
        return std::nullopt;
    return std::wstring(text.View());
}

ScalarValue Date(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0, WORD second = 0)
{
    const SYSTEMTIME time = {
        .wYear = year, .wMonth = month, .wDay = day, .wHour = hour, .wMinute = minute, .wSecond = second};
    ScalarValue date = {.value = {.vt = VT_DATE}};
    EXPECT_TRUE(SystemTimeToVariantTime(const_cast<SYSTEMTIME*>(&time), &date.value.date));
    return date;
}

ScalarValue Currency(LONGLONG tenThousandths)
{
    ScalarValue currency = {.value = {.vt = VT_CY}};
    currency.value.cyVal.int64 = tenThousandths;
    return currency;
}

ScalarValue Decimal(const wchar_t* text)
{
    ScalarValue decimal;
    VariantInit(&decimal.value);
    const Bstr from(text);
    VARIANT source = {.vt = VT_BSTR};
    source.bstrVal = from.Get();
    EXPECT_EQ(VariantChangeTypeEx(&decimal.value, &source, 0x0409, 0, VT_DECIMAL), S_OK);
    return decimal;
}

/// A text of the length made of words.
std::wstring Words(size_t length)
{
    constexpr std::wstring_view kWords = L"Quarterly revenue of the northern region, ";
    std::wstring text;
    while (text.size() < length)
        text += kWords;
    text.resize(length);
    return text;
}

/// The value as the engine hands it over.
Variant VariantOf(const ResultValue& value)
{
    Variant copy;
    if (const auto* text = std::get_if<std::wstring>(&value)) {
        copy.vt = VT_BSTR;
        copy.bstrVal = SysAllocString(text->c_str());
    } else if (const auto* number = std::get_if<double>(&value)) {
        copy.vt = VT_R8;
        copy.dblVal = *number;
    } else if (const auto* integer = std::get_if<int>(&value)) {
        copy.vt = VT_I4;
        copy.lVal = *integer;
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        copy.vt = VT_BOOL;
        copy.boolVal = *flag ? VARIANT_TRUE : VARIANT_FALSE;
    } else {
        static_cast<VARIANT&>(copy) = std::get<ScalarValue>(value).value;
    }
    return copy;
}

std::string Described(const VARIANT& value)
{
    if (value.vt == VT_BSTR)
        return "a text of " + std::to_string(SysStringLen(value.bstrVal));
    Variant text;
    VariantChangeTypeEx(&text, const_cast<VARIANT*>(&value), 0, 0, VT_BSTR);
    return "type " + std::to_string(value.vt) + " " + ToUtf8(TextOrEmpty(text.bstrVal));
}

TEST(GridFormats, CellsHoldThePlatformsTextOfOrdinaryFormats)
{
    constexpr size_t kWellWithin = 200;
    const std::wstring longLiteral = L'"' + Words(150) + L"\" 0.00";
    const std::vector<std::wstring> formats = {
        // By name, in any case.
        L"General Number", L"currency", L"FIXED", L"Standard", L"Percent", L"percent", L"Scientific", L"SCIENTIFIC",
        L"Yes/No", L"true/false", L"On/Off", L"General Date", L"Long Date", L"medium date", L"Short Date", L"Long Time",
        L"Medium Time", L"short time",
        // Long dates and times.
        L"dddd, mmmm d, yyyy hh:nn:ss AM/PM", L"mm/dd/yyyy hh:nn AM/PM", L"ddd dd mmm yyyy hh:nn", L"dddddd ttttt",
        L"dddd dd mmmm yyyy", L"yyyy-mm-dd hh:nn:ss", L"dd/mm/yyyy", L"h:nn:ss am/pm", L"\"Week \"ww\", quarter \"q",
        L"mmmm yyyy",
        // Scientific.
        L"0.00E+00", L"0.0E+0", L"##0.0E-0", L"0.000000E+000",
        // Numbers and long literals.
        L"#,##0.00", L"0", L"0.00%", L"#,##0.00;(#,##0.00);\"zero\"", L"$#,##0.0000",
        L"\"Amount due on the account of this customer at the end of the period: \"#,##0.00", longLiteral,
        L"\\T\\o\\t\\a\\l\\: 0.00",
        // Texts.
        L"@", L">", L"<", L"\"Name: \"@", L"!@@@@@@@@@@@@", L"@@@-@@@@"};
    const std::vector<ResultValue> values = {
        // Dates from 1601 to 9999.
        Date(1601, 1, 1), Date(1625, 12, 31, 23, 59, 59), Date(1776, 7, 4, 12, 30, 15), Date(1899, 12, 30),
        Date(2024, 12, 17, 18), Date(2173, 10, 14, 9, 5), Date(2200, 1, 1, 15, 45), Date(9999, 12, 31, 23, 59, 59),
        // Numbers of 1 to 15 digits, and two far larger for the exponents.
        7, std::numeric_limits<int>::min(), 0.5, -2.25, 123456789.0, 12345678901234.0, -123456789012345.0, 0.000123,
        1e46, 1e100,
        // Currency and decimal extremes.
        Currency(std::numeric_limits<LONGLONG>::max()), Currency(std::numeric_limits<LONGLONG>::min()), Currency(1),
        Decimal(L"79228162514264337593543950335"), Decimal(L"-79228162514264337593543950335"),
        Decimal(L"0.0000000000000000000000000001"),
        // Flags and texts.
        true, false, Words(10), Words(100), Words(200), Words(255), std::wstring(L"12345.678"),
        std::wstring(L"2024-12-17 18:00")};

    std::vector<ResultColumnSpec> columns;
    for (const std::wstring& format : formats)
        columns.push_back({.format = format});
    std::vector<ResultRow> rows(values.size(), ResultRow(formats.size()));
    for (size_t row = 0; row < values.size(); ++row)
        std::ranges::fill(rows[row], values[row]);
    const auto renderer = Create<ITVGridRenderer>(CLSID_TVGridRenderer);
    const auto titles = CellTitles(Render(
        renderer,
        MakeSearchResults({.captions = std::vector<std::wstring>(formats.size()), .columns = columns, .rows = rows})));

    ASSERT_EQ(titles.size(), values.size());
    size_t compared = 0;
    for (size_t row = 0; row < values.size(); ++row) {
        ASSERT_EQ(titles[row].size(), formats.size());
        const Variant value = VariantOf(values[row]);
        for (size_t column = 0; column < formats.size(); ++column) {
            const std::wstring& format = formats[column];
            // A text comes out at most whole beside the format's literals; only what stays within the formatter's 256
            // characters is asked of it directly.
            if (value.vt == VT_BSTR && SysStringLen(value.bstrVal) + format.size() > 240)
                continue;
            // Where the formatter fails, the cell shows the value as without a format.
            const auto platformText = PlatformText(value, format);
            if (platformText && platformText->size() <= kWellWithin) {
                EXPECT_EQ(ToUtf8(titles[row][column]), ToUtf8(*platformText))
                    << ToUtf8(format) << " of " << Described(value);
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, formats.size() * values.size() * 3 / 4);
}

TEST(GridFormats, ATextUnderACaseMarkIsTakenUpToTheFormattersRun)
{
    const std::wstring text = Words(255);
    std::wstring upper = text;
    std::wstring lower = text;
    CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    const auto titles = CellTitles(
        Render(Create<ITVGridRenderer>(CLSID_TVGridRenderer),
               MakeSearchResults({.captions = {L"", L""}, .columns = {{L">"}, {L"<"}}, .rows = {{text, text}}})));
    EXPECT_THAT(titles, ElementsAre(ElementsAre(upper, lower)));
}

TEST(GridFormats, ADateThatTheFormatterRefusesLeavesItsCellEmpty)
{
    const ScalarValue pastTheLast = {.value = {.vt = VT_DATE, .date = 2958466.0}};    // 10000-01-01
    const ScalarValue beforeTheFirst = {.value = {.vt = VT_DATE, .date = -657435.0}}; // 99-12-31
    const auto renderer = Create<ITVGridRenderer>(CLSID_TVGridRenderer);
    const auto titles = CellTitles(Render(
        renderer, MakeSearchResults({.captions = {L"", L"", L""},
                                     .columns = {{L"yyyy"}, {L"dd/mm/yyyy"}, {L"0"}},
                                     .rows = {{pastTheLast, beforeTheFirst, 7}, {beforeTheFirst, pastTheLast, 8}}})));
    EXPECT_THAT(titles, ElementsAre(ElementsAre(L"", L"", L"7"), ElementsAre(L"", L"", L"8")));

    // Without a format, a date that the locale cannot write fails the render.
    CheckHResult(renderer->put_ContentLCID(0x0409));
    EXPECT_EQ(RenderFailure(renderer, MakeSearchResults({.captions = {L""}, .rows = {{Date(1600, 12, 31)}}})).code,
              E_FAIL);
}

} // namespace
} // namespace folvane::test
