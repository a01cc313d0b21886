/*
 * Renders search results through the grid renderer and compares the markup, then tests the cell
 * formatting beneath it directly. A test describes its data as a SearchResultsSpec; Rows renders
 * it and cuts out the data rows, and PlainCell builds the cell to expect. The formatting tests
 * centre on a guard that decides, before the platform's VarFormat is called, whether a value and
 * its format fit what that function can hold. Where they do not, the cell appears as if it had no
 * format. Fault objects such as FailCall act while they are in scope, so they are declared before
 * the render they should affect.
 */
#include "navigation_support.h"
#include "support/event_sink.h"
#include "support/server_stack.h"
#include "support/user_settings.h"

#include "engine/samples/uniform_text.h"
#include "navigation/grid/cell_text.h"

#include <limits>
#include <random>

namespace folvane::test {
namespace {

// This row class switches the grid to its search form, in which each value links to its record,
// and row numbers and title tooltips are left out.
const ResultClasses kSearchForm = {.row = L"tvsearchresults"};

ComPtr<ITVGridRenderer> GridRenderer(BrowserType browser = BrowserIE6Up)
{
    return FramedRenderer<ITVGridRenderer>(CLSID_TVGridRenderer, browser);
}

/// The rows below the captions.
std::string Rows(SearchResultsSpec results, const ComPtr<ITVGridRenderer>& renderer = GridRenderer())
{
    const std::string markup = Rendered(renderer, MakeSearchResults(std::move(results)));
    // The captions form the first table row, so the data starts after the first closing tr. This
    // holds only without a toolbar above the grid, as toolbar markup would come earlier and move
    // the cut.
    const size_t start = markup.find("</tr>") + std::string_view("</tr>").size();
    return markup.substr(start, markup.find("</table>") - start);
}

// The text goes in as it is, both as tooltip and as content, so callers pass it already encoded. A
// cell without a value has no inner div and cannot be built with this.
std::string PlainCell(const std::string& text, const std::string& cssClass = "")
{
    const std::string attribute = cssClass.empty() ? "" : " class=\"" + cssClass + '"';
    return "<td" + attribute + "><div title=\"" + text + "\">" + text + "</div></td>";
}

TEST(Grid, GeneralFormHasATitleCaptionsAndNumberedRows)
{
    // Starting at row 1 skips the first record, yet the numbering keeps the position in the whole
    // set: 2 and 3. The class sum of the second column replaces the row class, and values that are
    // null or empty show dashes without a tooltip.
    const auto results = MakeSearchResults({.title = L"A<B",
                                            .classes = {L"grid", L"title", L"head", L"even", L"odd", L"number"},
                                            .fullWidth = true,
                                            .showRowNumbers = true,
                                            .captions = {L"#", L"\"N\"", L"Sum"},
                                            .columns = {{}, {L"0.0", L"sum"}},
                                            .firstRow = 1,
                                            .rows = {{L"skipped", 0}, {L"x&y", 2.5}, {nullptr, {}}}});
    EXPECT_EQ(Rendered(GridRenderer(), results),
              R"(<table border="0" cellpadding="0" cellspacing="0"><tr><td>)"
              R"(<table class="grid" border="1" cellpadding="0" cellspacing="0" id="tvidgrid" name="tvidgrid">)"
              R"(<caption align="center" class="title">A&lt;B</caption><tr><th class="head" title="#">#</th>)"
              R"(<th class="head" title="&quot;N&quot;">&quot;N&quot;</th><th class="head" title="Sum">Sum</th></tr>)"
              R"(<tr><td class="number">2</td><td class="even"><div title="x&amp;y">x&amp;y</div></td>)"
              R"(<td class="sum"><div title="2.5">2.5</div></td></tr>)"
              R"(<tr><td class="number">3</td><td class="odd">--</td><td class="sum">--</td></tr>)"
              "</table></td></tr></table>");
}

TEST(Grid, ValuesWithoutAFormatFollowTheContentLocale)
{
    const auto renderer = GridRenderer();
    renderer->put_ContentLCID(kGerman);
    // One column style for three columns. A list that is too short is ignored as a whole, so the
    // format 0, which would have given 1234, does not apply even to the first column.
    const std::vector<ResultColumnSpec> tooFewStyles = {{L"0", L"ignored"}};
    EXPECT_EQ(Rows({.captions = {L"", L"", L""}, .columns = tooFewStyles, .rows = {{1234, true, false}}}, renderer),
              "<tr>" + PlainCell("1.234,00") + PlainCell("Wahr") + PlainCell("Falsch") + "</tr>");
}

/// A grid's numbers in the locale that a content has unless the host sets one: the user's own.
class GridUserSettings : public UserSettingsTest {
protected:
    static std::string NumberRow(const ResultRow& numbers)
    {
        // The grid takes its column count from the captions, so there is one empty caption for
        // each number.
        return Rows({.captions = std::vector<std::wstring>(numbers.size()), .rows = {numbers}});
    }
    static std::string Cells(std::initializer_list<std::string> texts)
    {
        std::string row = "<tr>";
        for (const std::string& text : texts)
            row += PlainCell(text);
        return row + "</tr>";
    }
};

// Each step changes one setting and renders again within the same process. A separator or digit
// count remembered from an earlier render would show up as the old text.
TEST_F(GridUserSettings, TheNextRenderWritesNumbersInTheUsersChangedSettings)
{
    // The lowest int is written as a difference, because 2147483648 alone does not fit an int and
    // would give the literal a wider type.
    const ResultRow numbers = {-2147483647 - 1, 1234.5};
    ASSERT_EQ(NumberRow(numbers), Cells({"-2,147,483,648.00", "1,234.50"}));
    SetUserSetting(LOCALE_STHOUSAND, L"'");
    EXPECT_EQ(NumberRow(numbers), Cells({"-2'147'483'648.00", "1'234.50"}));
    SetUserSetting(LOCALE_SDECIMAL, L",");
    EXPECT_EQ(NumberRow(numbers), Cells({"-2'147'483'648,00", "1'234,50"}));
    SetUserSetting(LOCALE_IDIGITS, L"3");
    EXPECT_EQ(NumberRow(numbers), Cells({"-2'147'483'648,000", "1'234,500"}));
}

TEST_F(GridUserSettings, NumbersRoundToTheUsersDigitCount)
{
    SetUserSetting(LOCALE_IDIGITS, L"0");
    // Halves round away from zero on both sides, and the carry can add a digit and with it a new
    // group: 999.5 becomes 1,000.
    EXPECT_EQ(NumberRow({999.5, 999.49, -999.5}), Cells({"1,000", "999", "-1,000"}));
    SetUserSetting(LOCALE_IDIGITS, L"3");
    EXPECT_EQ(NumberRow({999.9995, 999.995, -999.9995}), Cells({"1,000.000", "999.995", "-1,000.000"}));
}

TEST_F(GridUserSettings, NumbersAreWholeHoweverWideTheUsersSeparators)
{
    // Wider than any locale's own and than the formatter takes in its default format, and as wide as it takes
    // them spelled out: the texts are longer than the 256 characters that a locale's own settings ever make.
    const std::wstring thousand(64, L'\'');
    const std::wstring decimal(64, L'_');
    SetUserSetting(LOCALE_STHOUSAND, thousand);
    SetUserSetting(LOCALE_SDECIMAL, decimal);
    // Lets the expected numbers be written in the usual way and swaps each comma and point for the
    // wide separators.
    const auto grouped = [&](const std::string& text) {
        std::string wide;
        for (const char ch : text)
            wide += ch == ','   ? std::string(thousand.begin(), thousand.end())
                    : ch == '.' ? std::string(decimal.begin(), decimal.end())
                                : std::string(1, ch);
        return wide;
    };
    EXPECT_EQ(NumberRow({-2147483647 - 1, 1234567.5}), Cells({grouped("-2,147,483,648.00"), grouped("1,234,567.50")}));
}

TEST(Grid, ValuesTooLongForThePlatformsFormatterAreShownAsWithoutAFormat)
{
    // The first column has the text as its format, and the first row the text as its value.
    const std::wstring text = L"aa\"" + std::wstring(22, L'a') + L"\"a<" + std::wstring(300, L'a');
    const std::string encoded = "aa&quot;" + std::string(22, 'a') + "&quot;a&lt;" + std::string(300, 'a');
    const std::string markup = Rendered(GridRenderer(), UniformRecordGrid(text));
    EXPECT_THAT(markup, HasSubstr(PlainCell(encoded, encoded)));
    EXPECT_THAT(markup, HasSubstr(PlainCell("1.50", encoded)));
}

// Draws the line between formats handed to the platform and those passed over. A case belongs to
// one side or the other by the length of its result, by the length of its format, or by what the
// formatter itself refuses.
TEST(Grid, FormatsKeepThePlatformsTextWhereItCanHoldIt)
{
    const auto repeated = [](std::wstring_view text, int times) {
        std::wstring repeats;
        for (int time = 0; time < times; ++time)
            repeats += text;
        return repeats;
    };
    // The format is only 150 characters long, but each of its 30 parts writes a time such as
    // 6:00:00 AM. That makes 300 characters, so the length of the format alone says nothing about
    // the result.
    const std::wstring thirtyTimes = repeated(L"ttttt", 30);
    // Each entry holds the value, its format and the text shown. A fallback has the default look,
    // as in 1.50 or 45,643.25. The empty literals test positions: 120 pairs of quotes put LITERAL
    // at character 240, which still works, while 140 pairs put it at 280, which does not. Five
    // sections are one more than a format may have.
    const std::tuple<ResultValue, std::wstring, std::string> cases[] = {
        // More than the formatter holds, which ran past its buffer or cut the literal: shown as without a format.
        {std::wstring(300, L'a'), L"@", std::string(300, 'a')},
        {L"1e1000", L"0", "1e1000"},
        {1e300, L"0", "1E+300"},
        {45643.25, thirtyTimes, "45,643.25"},
        {1.5, L"0.0\"" + std::wstring(300, L'b') + L'"', "1.50"},
        // What the formatter gives up on, or reads at a position that it cannot hold.
        {1.5, repeated(L"\\x", 81) + L"0", "1.50"},
        {1.5, L"0;0;0;0;0", "1.50"},
        {1.5, repeated(L"\"\"", 140) + L"\"LITERAL\"0", "1.50"},
        // Within what it holds: its own text.
        {2.5, L"0.0\" km\"", "2.5 km"},
        {1.5, L"0.0\"" + std::wstring(100, L'b') + L'"', "1.5" + std::string(100, 'b')},
        {std::wstring(100, L'a'), L">", std::string(100, 'A')},
        {45643.25, L"yyyy-mm-dd hh:nn", "2024-12-17 06:00"},
        {1.5, repeated(L"\"\"", 120) + L"\"LITERAL\"0", "LITERAL2"},
        // The general date takes four more characters with it, and the next literal would change it.
        {45643.25, L"c\"XYZ\"", "12/17/2024 6:00:00 AMXYZ"},
        {45643.25, L"dd C!", "17 12/17/2024 6:00:00 AM!"},
        {45643.25, L"\"c\"\\c", "cc"},
        {45643.25, L"Currency", "$45,643.25"},
        {1e5, L"Scientific", "1.00E+05"},
    };
    for (const auto& [value, format, shown] : cases) {
        EXPECT_EQ(Rows({.captions = {L""}, .columns = {{format}}, .rows = {{value}}}),
                  "<tr>" + PlainCell(shown) + "</tr>")
            << ToUtf8(format);
    }
}

TEST(Grid, ShowsAValueThatTheFormatterWouldFollowAsWithoutAFormat)
{
    // The formatter follows a reference to a text just as far past its buffer as it goes for the text itself.
    Bstr text(std::wstring(300, L'a'));
    BSTR textAt = text.Get();
    VARIANT reference = {};
    // A VARIANT that only points to a BSTR elsewhere. A guard that measured just texts held
    // directly would miss its 300 characters.
    reference.vt = VT_BSTR | VT_BYREF;
    reference.pbstrVal = &textAt;
    const PlainValue value(reference);
    // Compared with the result for an empty format, which is what the fallback means, rather than
    // with a fixed text.
    EXPECT_EQ(FormatValue(value, L"@", LOCALE_USER_DEFAULT), FormatValue(value, L"", LOCALE_USER_DEFAULT));
}

TEST(Grid, NoFormatMakesMoreThanTheGuardAllowsFor)
{
    // Formats of the formatter's parts in any order, each over values of every type at their widest. Where the guard
    // hands the format over, the formatter's own text is no wider than the guard allowed for.
    constexpr const wchar_t* kParts[] = {
        L"0",     L"#",     L".",       L",",   L"%",    L"E+",    L"E-",  L"e+",   L"e-", L"d", L"dd",    L"ddd",
        L"dddd",  L"ddddd", L"dddddd",  L"D",   L"m",    L"mm",    L"mmm", L"mmmm", L"M",  L"y", L"yy",    L"yyyy",
        L"Y",     L"h",     L"hh",      L"n",   L"nn",   L"s",     L"ss",  L"w",    L"ww", L"q", L"ttttt", L"t",
        L"AM/PM", L"am/pm", L"A/P",     L"a/p", L"AMPM", L"Am/Pm", L"/",   L":",    L"@",  L"&", L"<",     L">",
        L"!",     L";",     L"\"lit\"", L"\\x", L"x",    L"-",     L" ",   L"$",    L"(",  L"*", L"_",     L"\""};
    // The widest values of each type: long exponents, the limits of currency and decimal, and the
    // first and last dates that a DATE can hold. Texts that read as numbers or dates are included
    // too, since the formatter converts them before it applies the format.
    std::vector<Variant> values;
    for (const wchar_t* number : {L"0", L"-1.5", L"0.5", L"123456789012345", L"-999999999999999.9", L"1e-300",
                                  L"-1e100", L"1e200", L"1.79769313486231e308"})
        values.push_back(ValueOf(VT_R8, number));
    values.push_back(ValueOf(VT_I4, L"-2147483648"));
    for (const LONGLONG currency : {std::numeric_limits<LONGLONG>::max(), std::numeric_limits<LONGLONG>::min()}) {
        VARIANT value = {.vt = VT_CY};
        // Currency is an integer scaled by 10000, so the limits of the 64-bit integer give the
        // longest amounts, about 922 trillion with four decimals.
        value.cyVal.int64 = currency;
        values.push_back(Variant::Adopt(value));
    }
    for (const wchar_t* decimal :
         {L"79228162514264337593543950335", L"-79228162514264337593543950335", L"-0.0000000000000000000000000001"})
        values.push_back(ValueOf(VT_DECIMAL, decimal));
    for (const DATE date : {-109205.5, 2958465.99998843, -657434.0, 45643.75, 0.0, -0.5}) {
        VARIANT value = {.vt = VT_DATE};
        value.date = date;
        values.push_back(Variant::Adopt(value));
    }
    values.push_back(ValueOf(VT_BOOL, L"-1"));
    for (const std::wstring& text : {std::wstring(L"hello"), std::wstring(L"1e200"), std::wstring(L"-12345.5"),
                                     std::wstring(L"2024-12-17 18:00"), std::wstring(200, L'a')})
        values.push_back(ValueOf(VT_BSTR, text.c_str()));

    // The default seed gives the same formats on each run, so a failure can be repeated.
    std::minstd_rand random;
    for (int round = 0; round < 1000; ++round) {
        std::wstring format;
        // Joins 1 to 16 parts. Single quotes and backslashes among them can swallow what follows,
        // which gives unfinished literals as well as valid formats.
        for (size_t parts = 1 + random() % 16; parts > 0; --parts)
            format += kParts[random() % std::size(kParts)];
        const CellFormat cellFormat(format);
        for (Variant& value : values) {
            const size_t widest = cellFormat.WidestText(value);
            Bstr text;
            // The order of these conditions matters: the width is tested first, so VarFormat is
            // never called with a format that the guard would hold back. Formats that VarFormat
            // itself rejects have no text to measure. The const_cast is there because its
            // parameter is not const.
            if (widest > 255 || FAILED(VarFormat(&value, const_cast<wchar_t*>(format.c_str()), 0, 0, 0, text.Put())))
                continue;
            // The estimate may be too wide but never too narrow; one character short could let a
            // longer result through.
            EXPECT_LE(text.View().size(), widest)
                << ToUtf8(format) << " of type " << value.vt << ": " << ToUtf8(text.View());
        }
    }
}

TEST(Grid, FormatsEndAtTheirLengthOrTheirFirstNul)
{
    VARIANT date = {.vt = VT_DATE};
    date.date = 45643.25;
    const PlainValue value(date);
    // Long enough that a reader running past the end of the format would meet 364 more characters,
    // with a valid date part as the last one.
    const std::wstring beyond = L"xxx" + std::wstring(360, L'B') + L'd';
    for (const std::wstring& after : {std::wstring(L"xxxHELLO"), beyond}) {
        const std::wstring format = L"c" + after;
        // The view covers only the c, and no NUL follows it in memory. Passing its pointer on to a
        // function that expects a terminated text would read the rest as format too.
        EXPECT_EQ(FormatValue(value, std::wstring_view(format).substr(0, 1), LOCALE_USER_DEFAULT),
                  L"12/17/2024 6:00:00 AM");
        EXPECT_EQ(FormatValue(value, L"c" + std::wstring(1, L'\0') + after, LOCALE_USER_DEFAULT),
                  L"12/17/2024 6:00:00 AM");
    }
}

TEST(Grid, FormatsANullTextAsTheEmptyText)
{
    // By COM convention a null BSTR means the same as an empty one. The formats cover dates,
    // times, named formats and text, because each could treat a null pointer in its own way.
    VARIANT none = {.vt = VT_BSTR};
    const Bstr empty(L"");
    VARIANT zeroLength = {.vt = VT_BSTR};
    zeroLength.bstrVal = empty.Get();
    for (const wchar_t* format : {L"yyyy-mm-dd", L"dddddd", L"hh:nn", L"c", L"Long Date", L"General Date", L"@"})
        EXPECT_EQ(FormatValue(PlainValue(none), format, 0), FormatValue(PlainValue(zeroLength), format, 0)) << format;
}

TEST(Grid, FormatsWhatAReferenceOrAnObjectHolds)
{
    long number = 42;
    VARIANT reference = {.vt = VT_I4 | VT_BYREF};
    reference.plVal = &number;
    // A reference to a plain value is resolved and then formatted like the value itself, with or
    // without a format.
    EXPECT_EQ(FormatValue(PlainValue(reference), L"0", LOCALE_USER_DEFAULT), L"42");
    EXPECT_EQ(FormatValue(PlainValue(reference), L"", LOCALE_USER_DEFAULT), L"42.00");

    // A reference to a reference is followed no further.
    VARIANT outer = {.vt = VT_VARIANT | VT_BYREF};
    outer.pvarVal = &reference;
    EXPECT_EQ(FormatValue(PlainValue(outer), L"0", LOCALE_USER_DEFAULT), L"");

    const ComPtr<IDispatch> twelve = MakeValueObject(12);
    EXPECT_EQ(Rows({.captions = {L""}, .columns = {{L"0.0"}}, .rows = {{twelve}}}),
              "<tr>" + PlainCell("12.0") + "</tr>");
    // The link carries the object's value without any number format: 12, not 12.00.
    EXPECT_THAT(Rows({.classes = kSearchForm, .captions = {L""}, .rows = {{twelve, L"", L"", 1}}}),
                HasSubstr("&fldvalue=12&"));
}

// Asking such an object for its value returns the object again, so following it to the end would
// never finish. Running on a server's smaller stack makes deep recursion fail here rather than in
// a host. Both the record link and the drill link must come out with an empty value.
TEST(Grid, ShowsAnObjectThatIsItsOwnValueAsAnEmptyCellOnAServerStack)
{
    const ComPtr<IDispatch> itself = MakeValueObject();
    std::string records, drillCells;
    OnServerStack([&] {
        records = Rows({.classes = kSearchForm, .captions = {L""}, .rows = {{itself, L"", L"", 1}}});
        drillCells =
            Rows({.captions = {L""}, .columns = {{L"0"}}, .fields = {L"g"}, .groupFields = {L"g"}, .rows = {{itself}}});
    });
    EXPECT_THAT(records, HasSubstr("&fldvalue=&"));
    EXPECT_EQ(drillCells, R"(<tr><td><div title=""><a href="view?brch=0&drillname=#end"></a></div></td></tr>)");
}

// With only one of the two classes set, both rows use it, so neither is left without a style.
TEST(Grid, EitherRowClassStandsInForTheOther)
{
    for (const ResultClasses& classes : {ResultClasses{.row = L"c"}, ResultClasses{.alternateRow = L"c"}}) {
        EXPECT_EQ(Rows({.classes = classes, .captions = {L""}, .rows = {{L"a"}, {L"b"}}}),
                  "<tr>" + PlainCell("a", "c") + "</tr><tr>" + PlainCell("b", "c") + "</tr>");
    }
}

TEST(Grid, RowsEndWithTheCountOrTheCursor)
{
    // Each entry holds the first row, the row count and the rows expected from a set of two. A
    // count of -1 means up to the end, and -2 yields nothing. A count beyond the data stops where
    // the cursor does: from row 1 with a count of 9 a single row is left.
    const std::tuple<long, long, const char*> cases[] = {
        {0, 1, "<tr></tr>"}, {0, -1, "<tr></tr><tr></tr>"}, {1, 9, "<tr></tr>"}, {2, 9, ""}, {0, -2, ""}};
    for (const auto& [firstRow, rowCount, rows] : cases)
        EXPECT_EQ(Rows({.firstRow = firstRow, .rowCount = rowCount, .rows = {{}, {}}}), rows);

    // A content that returns no rowset still renders its captions, and only the rows are missing.
    // A toolbar given as content produces no markup at all.
    const ReturnNull fault("get_Rows");
    EXPECT_EQ(Rows({.rows = {{}}}), "");
    EXPECT_EQ(Rendered(GridRenderer(), MakeToolbar()), "");
}

TEST(Grid, SearchFormLinksEachValueToItsRecord)
{
    // In the search form a record holds the shown value, its group path, its branch and its record
    // number. The group name is the text in the last pair of brackets of the path, here West.
    SearchResultsSpec results = {.classes = kSearchForm,
                                 .showRowNumbers = true,
                                 .captions = {L"Name"},
                                 .rows = {{L"O'Neil <", L"/a[x]/Region[West]", L"0-2", 17}}};
    EXPECT_EQ(Rows(results, GridRenderer(BrowserSafari1)),
              R"(<tr><td class="tvsearchresults"><a href="view?action=bs&recordno=17&grppath=0-2&)"
              R"(fldvalue=O%27Neil%20%3C&grpname=West">O'Neil &lt;</a></td></tr>)");

    const auto scripted = GridRenderer(BrowserSafari1);
    Put(scripted, &ITVGridRenderer::put_CommandPrefix, L"javascript:go('");
    // With a script prefix the address is a quoted argument, so a quote in the value needs a
    // backslash before the URL encoding: %5C%27. The browser decodes a javascript address before
    // running it, and a bare %27 would end the argument early.
    EXPECT_THAT(Rows(results, scripted), HasSubstr("fldvalue=O%5C%27Neil%20%3C&grpname=West')\">"));

    // Paths whose last step has no complete, filled pair of brackets give an empty group name and
    // still a working link.
    for (const wchar_t* nameless : {L"b[]", L"b", L"a[x]/", L"]b[", L"b[x"}) {
        results.rows[0][1] = nameless;
        EXPECT_THAT(Rows(results), HasSubstr("&grpname=\">")) << nameless;
    }

    results.enableLinks = false;
    EXPECT_EQ(Rows(results), R"(<tr><td class="tvsearchresults">O'Neil &lt;</td></tr>)");
}

// A field at level n needs a branch of n + 1 parts. They come first from the path already shown,
// then from the row's position, and the rest are zeros. For two at row 4 the empty path gives
// 4-0-0 and the path 3 gives 3-4-0. A longer path is cut: 3-1-5 gives 3-1 for one.
TEST(Grid, GroupFieldsDrillIntoTheirLevel)
{
    const auto cell = [](const wchar_t* field, const wchar_t* shownPath, Flag enableLinks = true) {
        return Rows({.enableLinks = enableLinks,
                     .captions = {L""},
                     .columns = {{L"0.0"}},
                     .fields = {field},
                     .groupFields = {L"zero", L"one", L"two"},
                     .groupPath = shownPath,
                     .firstRow = 4,
                     .rows = {{}, {}, {}, {}, {7}}});
    };
    const std::tuple<const wchar_t*, const wchar_t*, std::string> links[] = {
        {L"zero", L"", "4"},       {L"two", L"", "4-0-0"},   {L"two", L"3", "3-4-0"},
        {L"one", L"3-1-5", "3-1"}, {L"zero", L"3-1-5", "3"}, {L"one", L"\">", "%5C%22%3E-4"},
    };
    for (const auto& [field, shownPath, branch] : links) {
        EXPECT_EQ(cell(field, shownPath), R"(<tr><td><div title="7.0"><a href="view?brch=)" + branch +
                                              R"(&drillname=7#end">7.0</a></div></td></tr>)");
    }
    // No link appears where the shown path already ends at the field's level, where the field is
    // not a group field, or where links are turned off.
    for (const std::string& row : {cell(L"one", L"3-1"), cell(L"other", L""), cell(L"one", L"", false)})
        EXPECT_EQ(row, "<tr>" + PlainCell("7.0") + "</tr>");
}

TEST(Grid, ToolbarsGetTheGridsPrefixesAndDeviceButNotItsSinks)
{
    const auto top = MakeToolbar({.cssClass = L"bar", .items = {ToolbarButton({.command = L"c", .image = L"i"})}});
    const auto renderer = GridRenderer();
    // Listens to the grid only. The exact list below would grow if the toolbars, which render in
    // the middle of it, passed their own events to the same sink.
    const EventSink sink(renderer);
    const std::string markup = Rendered(renderer, MakeSearchResults({.classes = kSearchForm,
                                                                     .topToolbar = top,
                                                                     .bottomToolbar = MakeToolbar({.name = L"below"}),
                                                                     .fullWidth = true}));
    // The toolbar's class moves to the cell around it, and its links and images carry the prefixes
    // set on the grid. The bottom toolbar has no class, so its cell has no class attribute.
    EXPECT_THAT(markup, HasSubstr(R"(<tr><td class="bar" align="left"><div style=)"));
    EXPECT_THAT(markup, HasSubstr(R"(href="javascript:w?tb=c#end")"));
    EXPECT_THAT(markup, HasSubstr("src='img/i?v'"));
    EXPECT_THAT(markup, HasSubstr("</tbody>\r\n</table>\r\n</div>\r\n"
                                  R"(</td></tr><tr><td align="center">)"
                                  R"(<table border="1" cellpadding="0" cellspacing="0" width="100%" id=)"));
    EXPECT_THAT(markup, HasSubstr(R"(</table></td></tr><tr><td align="center"><div id='below')"));
    EXPECT_THAT(sink.Events(),
                ElementsAre(EventId::BeforeRender, EventId::OnRenderScript, EventId::OnRenderStyle,
                            EventId::BeforeRenderContent, EventId::AfterRenderContent, EventId::AfterRender));
}

// A row without a value shows dashes as long as another row follows. On the last row the same gap
// makes the whole content step fail, so the outcome depends on the position and not only on the
// data.
TEST(Grid, AValueThatCannotBeFetchedShowsDashesUnlessItIsTheLast)
{
    EXPECT_EQ(Rows({.captions = {L""}, .rows = {{}, {L"a"}}}), "<tr><td>--</td></tr><tr>" + PlainCell("a") + "</tr>");
    EXPECT_EQ(FailedSteps(GridRenderer(), MakeSearchResults({.captions = {L""}, .rows = {{L"a"}, {}}})),
              "RenderContent");
}

TEST(Grid, AFailureNamesItsStep)
{
    // Each entry holds the results, the member made to fail and the chain of steps reported,
    // outermost first. The chain has to name the innermost step that failed. For none no call is
    // broken; there the data itself is incomplete, with a group field but no column fields, or a
    // search row without its path and record number.
    const std::tuple<SearchResultsSpec, const char*, const char*> cases[] = {
        {{}, "get_TableCssClass", "RenderContent"},
        {{}, "get_Title", "RenderContent > RenderTitle"},
        {{}, "get_CaptionCssClass", "RenderContent > RenderCaptions"},
        {{}, "MoveTo", "RenderContent > RenderRowset"},
        {{.bottomToolbar = MakeToolbar()}, "get_Top", "RenderContent > RenderToolbar > RenderToolbarHeader"},
        {{.captions = {L""}, .groupFields = {L"g"}, .rows = {{1}}}, "none", "RenderContent > RenderRowset"},
        {{.classes = kSearchForm, .captions = {L""}, .rows = {{1}}}, "none", "RenderContent > RenderRowset"},
    };
    for (const auto& [results, member, steps] : cases) {
        // Lives for one pass of the loop, so the next entry starts with its own fault and not with
        // this one.
        const FailCall fault(member, E_ACCESSDENIED);
        EXPECT_EQ(FailedSteps(GridRenderer(), MakeSearchResults(results)), steps);
    }
}

} // namespace
} // namespace folvane::test
