// Numbers in a search grid without a format, as the registered library writes them in the content's locale.

#include "dll/grid_cells.h"

namespace folvane::test {
namespace {

/// The texts of the grid's one row of cells, in order.
std::vector<std::string> CellTexts(LCID locale, const std::vector<ResultValue>& values)
{
    const auto renderer = Create<ITVGridRenderer>(CLSID_TVGridRenderer);
    CheckHResult(renderer->put_ContentLCID(locale));
    // One empty caption for each value, so that the single row has as many columns as there are
    // values.
    const auto rows = CellTitles(
        Render(renderer, MakeSearchResults({.captions = std::vector<std::wstring>(values.size()), .rows = {values}})));
    std::vector<std::string> texts;
    for (const std::wstring& title : rows.at(0))
        texts.push_back(ToUtf8(title));
    return texts;
}

TEST(LocaleNumbers, AreGroupedThroughoutInEveryLocale)
{
    // The smallest int is written as a subtraction because 2147483648 does not fit an int. The
    // next value is a double beyond the int range, so both an integer and floating-point numbers
    // are covered.
    const std::vector<ResultValue> values = {-2147483647 - 1, 4294967295.0, 1234567.25, 999.5};
    // With a locale, 999.5 is padded to two decimals and the integer gets them too. 0x0439 groups
    // the last three digits and then pairs, so 1234567.25 becomes 12,34,567.25.
    const struct {
        LCID locale;
        std::vector<std::string> expected;
    } cases[] = {
        {0x0409, {"-2,147,483,648.00", "4,294,967,295.00", "1,234,567.25", "999.50"}},
        {0x0407, {"-2.147.483.648,00", "4.294.967.295,00", "1.234.567,25", "999,50"}},
        {0x0411, {"-2,147,483,648.00", "4,294,967,295.00", "1,234,567.25", "999.50"}},
        {0x0439, {"-2,14,74,83,648.00", "4,29,49,67,295.00", "12,34,567.25", "999.50"}},
        {0x0804, {"-2,147,483,648.00", "4,294,967,295.00", "1,234,567.25", "999.50"}},
        // Locale-independent text is not grouped at all.
        {0, {"-2147483648", "4294967295", "1234567.25", "999.5"}},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(CellTexts(locale, values), expected) << std::hex << locale;
}

TEST(LocaleNumbers, CurrencyIsTheSystemsConversionWithoutAnyGrouping)
{
    // A CY counts ten-thousandths: -12345678905000 / 10000 is -1234567890.5.
    ScalarValue currency = {.value = {.vt = VT_CY}};
    currency.value.cyVal.int64 = -12345678905000; // -1234567890.5
    const struct {
        // The locale changes only the decimal sign, a comma for 0x0407, and the fraction stays
        // ".5" without padding.
        LCID locale;
        const char* expected;
    } cases[] = {{0x0409, "-1234567890.5"}, {0x0407, "-1234567890,5"}, {0x0411, "-1234567890.5"},
                 {0x0439, "-1234567890.5"}, {0x0804, "-1234567890.5"}, {0, "-1234567890.5"}};
    for (const auto& [locale, expected] : cases)
        EXPECT_THAT(CellTexts(locale, {currency}), ElementsAre(expected)) << std::hex << locale;
}

} // namespace
} // namespace folvane::test
