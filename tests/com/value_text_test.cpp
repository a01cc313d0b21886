/*
 * Checks the text that VariantToText gives a number or a date in a locale, and the script literals
 * that ValueToScriptLiteral gives dates. Values come in two ways: TextAs converts a double to the
 * tested type, while NumberOf converts a text and so keeps digits that no double holds. Tables pin
 * the texts for a few locales. Where a table would grow too long, the expected text comes from
 * GetNumberFormatW or from the same number already rounded.
 */
#include "support/support.h"

#include "com/value_text.h"

namespace folvane::test {
namespace {

constexpr LCID kAmerican = 0x0409, kHindi = 0x0439, kChinese = 0x0804;
// A DATE counts days from 30 December 1899, so 45643 is midnight on 17 December 2024.
constexpr DATE kDecember17 = 45643;
// The time is a fraction of a day: 9:03 is 543 of 1440 minutes, about 0.377. The divisor has to
// stay a floating-point number, as 543 / 1440 in integers is 0 and would leave midnight.
constexpr DATE kDecember17Morning = kDecember17 + (9 * 60 + 3) / 1440.0;

// Converts in place, with one variant as source and destination. A double holds every 32-bit
// integer exactly, so nothing is lost on the way to VT_I4 or VT_UI4.
std::string TextAs(VARTYPE type, double number, LCID locale)
{
    Variant value;
    value.vt = VT_R8;
    value.dblVal = number;
    CheckHResult(VariantChangeType(&value, &value, 0, type));
    return ToUtf8(VariantToText(value, locale));
}

struct TextCase {
    VARTYPE type;
    double number;
    LCID locale;
    const char* expected;
};

TEST(ValueText, FollowsTheTypeAndTheLocale)
{
    // Without a locale the text is plain, and the parts of a date have no leading zeros. With one,
    // even the integer 1234 gets a group and two decimals, but a VT_CY takes just the decimal
    // separator: 1234.5 becomes 1234,5 in German. A DATE at midnight shows no time, 1e100 keeps
    // its exponent, and VT_I8 gives an empty text, not an error.
    const TextCase cases[] = {
        {VT_I4, -42, kNoLocale, "-42"},
        {VT_I1, -3, kNoLocale, "-3"},
        {VT_UI4, 4e9, kNoLocale, "4000000000"},
        {VT_I2, 1234, kAmerican, "1,234.00"},
        {VT_R4, 2.5, kNoLocale, "2.5"},
        {VT_R8, 1234.5, kGerman, "1.234,50"},
        {VT_R8, 1e100, kGerman, "1E+100"},
        {VT_DECIMAL, 1234.5, kAmerican, "1,234.50"},
        {VT_CY, 1234.5, kGerman, "1234,5"},
        {VT_DATE, kDecember17Morning, kNoLocale, "2024-12-17T9:3:0.0"},
        {VT_DATE, kDecember17, kGerman, "17.12.2024"},
        {VT_DATE, kDecember17Morning, kGerman, "17.12.2024 09:03:00"},
        {VT_I8, 7, kAmerican, ""},
    };
    for (const auto& [type, number, locale, expected] : cases)
        EXPECT_EQ(TextAs(type, number, locale), expected);
    // A default-constructed Variant is refused with an error, unlike the VT_I8 above. ComBoundary
    // runs the lambda and returns the failure as an HRESULT that can be compared.
    EXPECT_EQ(ComBoundary(0, [] { VariantToText(Variant(), kAmerican); }), E_INVALIDARG);
}

TEST(ValueText, GroupsEveryDigitOfANumberAsTheLocaleGroups)
{
    constexpr LCID kJapanese = 0x0411;
    // The magnitude of -2147483648 fits no signed 32-bit integer, so negating it in that type
    // would overflow. Hindi groups the last three digits and then pairs, which turns 2147483648
    // into 2,14,74,83,648.
    const TextCase cases[] = {
        {VT_I4, -2147483648.0, kAmerican, "-2,147,483,648.00"},
        {VT_UI4, 4294967295.0, kAmerican, "4,294,967,295.00"},
        {VT_R8, 1234567.25, kGerman, "1.234.567,25"},
        {VT_I4, -2147483648.0, kJapanese, "-2,147,483,648.00"},
        {VT_R8, -2147483648.0, kHindi, "-2,14,74,83,648.00"},
        {VT_DECIMAL, 12345678901234.0, kChinese, "12,345,678,901,234.00"},
        // Locale-independent text has no grouping.
        {VT_I4, -2147483648.0, kNoLocale, "-2147483648"},
        {VT_R8, 1234567.25, kNoLocale, "1234567.25"},
    };
    for (const auto& [type, number, locale, expected] : cases)
        EXPECT_EQ(TextAs(type, number, locale), expected) << locale;

    // Where the platform's default format is right, the text is the platform's.
    for (const LCID locale : {kAmerican, kGerman, kJapanese, kHindi, kChinese}) {
        // GetNumberFormatW wants digits, an optional leading minus and a point before the
        // decimals, whatever the locale, so one spelling serves both the platform and _wtof.
        for (const wchar_t* number : {L"0", L"-0.5", L"999", L"123456", L"-98765.4321"}) {
            wchar_t platforms[64];
            // A return of 0 means failure, and the assertion then leaves the test before the
            // unfilled buffer is read.
            ASSERT_NE(GetNumberFormatW(locale, 0, number, nullptr, platforms, ARRAYSIZE(platforms)), 0);
            EXPECT_EQ(TextAs(VT_R8, _wtof(number), locale), ToUtf8(platforms)) << locale;
        }
    }
}

/// A number of the type, read from its text as the platform reads it in the United States.
Variant NumberOf(VARTYPE type, const wchar_t* text)
{
    Variant value;
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(text);
    // The reading locale is fixed, so that the point separates decimals on a machine with German
    // settings too. Converting in place also replaces the string, which the platform frees.
    CheckHResult(VariantChangeTypeEx(&value, &value, kAmerican, 0, type));
    return value;
}

// The texts in each LocaleTexts row follow this order.
constexpr LCID kGroupingLocales[] = {kAmerican, kGerman, kHindi, kChinese};

struct LocaleTexts {
    VARTYPE type;
    const wchar_t* number;
    // Sized by the locale list, so a locale added there makes room in each row; a row left short
    // would end in a null pointer.
    const char* expected[std::size(kGroupingLocales)];
};

void ExpectTexts(const LocaleTexts& texts)
{
    for (size_t at = 0; at < std::size(kGroupingLocales); ++at) {
        EXPECT_EQ(ToUtf8(VariantToText(NumberOf(texts.type, texts.number), kGroupingLocales[at])), texts.expected[at])
            << ToUtf8(texts.number) << " in " << std::hex << kGroupingLocales[at];
    }
}

// A number just below a power of ten gains a digit when rounded to two decimals, so grouping has
// to follow rounding. In Hindi 999999.995 starts with the groups 9,99,999 and ends as
// 10,00,000.00.
TEST(ValueText, ANumberIsGroupedAsTheNumberThatItRoundsTo)
{
    // Rounded half away from zero on the digits of the value's text, so a carry can make a new group.
    const LocaleTexts cases[] = {
        {VT_R8, L"999.995", {"1,000.00", "1.000,00", "1,000.00", "1,000.00"}},
        {VT_R8, L"-999.995", {"-1,000.00", "-1.000,00", "-1,000.00", "-1,000.00"}},
        {VT_R4, L"999.9999", {"1,000.00", "1.000,00", "1,000.00", "1,000.00"}},
        {VT_DECIMAL, L"999999.995", {"1,000,000.00", "1.000.000,00", "10,00,000.00", "1,000,000.00"}},
        {VT_DECIMAL, L"99999.9999", {"100,000.00", "100.000,00", "1,00,000.00", "100,000.00"}},
        {VT_DECIMAL, L"-9999999.995", {"-10,000,000.00", "-10.000.000,00", "-1,00,00,000.00", "-10,000,000.00"}},
        {VT_DECIMAL,
         L"999999999999999999999999.9995",
         {"1,000,000,000,000,000,000,000,000.00", "1.000.000.000.000.000.000.000.000,00",
          "10,00,00,00,00,00,00,00,00,00,00,000.00", "1,000,000,000,000,000,000,000,000.00"}},
        // Carries that make no new group.
        {VT_R8, L"-0.995", {"-1.00", "-1,00", "-1.00", "-1.00"}},
        {VT_R8, L"9999.995", {"10,000.00", "10.000,00", "10,000.00", "10,000.00"}},
        {VT_R8, L"1999.995", {"2,000.00", "2.000,00", "2,000.00", "2,000.00"}},
    };
    // The longest row has 24 nines before the point and four digits after it, far more than a
    // double carries, so it has to be a VT_DECIMAL.
    for (const LocaleTexts& texts : cases)
        ExpectTexts(texts);
}

TEST(ValueText, ANumberThatCarriesNothingKeepsItsText)
{
    // The texts that these values had while the platform rounded every number alone.
    const LocaleTexts cases[] = {
        {VT_R8, L"0", {"0.00", "0,00", "0.00", "0.00"}},
        {VT_R8, L"-1", {"-1.00", "-1,00", "-1.00", "-1.00"}},
        {VT_R8, L"0.125", {"0.13", "0,13", "0.13", "0.13"}},
        {VT_R8, L"-0.005", {"-0.01", "-0,01", "-0.01", "-0.01"}},
        {VT_R8, L"0.0049", {"0.00", "0,00", "0.00", "0.00"}},
        {VT_R8, L"-0.001", {"-0.00", "-0,00", "-0.00", "-0.00"}},
        {VT_R8, L"1.005", {"1.01", "1,01", "1.01", "1.01"}},
        {VT_R8, L"-12.345", {"-12.35", "-12,35", "-12.35", "-12.35"}},
        {VT_R8, L"123.455", {"123.46", "123,46", "123.46", "123.46"}},
        {VT_R8, L"3.14159265358979", {"3.14", "3,14", "3.14", "3.14"}},
        {VT_R8, L"999.994", {"999.99", "999,99", "999.99", "999.99"}},
        {VT_R8, L"999.9949999", {"999.99", "999,99", "999.99", "999.99"}},
        {VT_R8, L"999.5", {"999.50", "999,50", "999.50", "999.50"}},
        {VT_R8, L"-9999.99", {"-9,999.99", "-9.999,99", "-9,999.99", "-9,999.99"}},
        {VT_R8, L"-1234.5", {"-1,234.50", "-1.234,50", "-1,234.50", "-1,234.50"}},
        {VT_R8, L"99999.994", {"99,999.99", "99.999,99", "99,999.99", "99,999.99"}},
        {VT_R8, L"123456.789", {"123,456.79", "123.456,79", "1,23,456.79", "123,456.79"}},
        {VT_R8, L"999999.994", {"999,999.99", "999.999,99", "9,99,999.99", "999,999.99"}},
        {VT_R8, L"-1234567.891", {"-1,234,567.89", "-1.234.567,89", "-12,34,567.89", "-1,234,567.89"}},
        {VT_R8,
         L"123456789012.345",
         {"123,456,789,012.35", "123.456.789.012,35", "1,23,45,67,89,012.35", "123,456,789,012.35"}},
        {VT_R8,
         L"999999999999999",
         {"999,999,999,999,999.00", "999.999.999.999.999,00", "99,99,99,99,99,99,999.00", "999,999,999,999,999.00"}},
        // The platform formats no exponent, so these are the values' own texts in the locale.
        {VT_R8, L"0.00001", {"1E-05", "1E-05", "1E-05", "1E-05"}},
        {VT_R8, L"1e100", {"1E+100", "1E+100", "1E+100", "1E+100"}},
        {VT_R8,
         L"9.99999999999999e20",
         {"9.99999999999999E+20", "9.99999999999999E+20", "9.99999999999999E+20", "9.99999999999999E+20"}},
        {VT_R4, L"0.1", {"0.10", "0,10", "0.10", "0.10"}},
        {VT_R4, L"-3.3", {"-3.30", "-3,30", "-3.30", "-3.30"}},
        {VT_R4, L"1234.5678", {"1,234.57", "1.234,57", "1,234.57", "1,234.57"}},
        {VT_R4, L"999.995", {"999.99", "999,99", "999.99", "999.99"}}, // 999.994995117188
        {VT_R4,
         L"1e-10",
         {"1.00000001335143E-10", "1.00000001335143E-10", "1.00000001335143E-10", "1.00000001335143E-10"}},
        {VT_DECIMAL, L"0", {"0.00", "0,00", "0.00", "0.00"}},
        {VT_DECIMAL, L"-0.005", {"-0.01", "-0,01", "-0.01", "-0.01"}},
        {VT_DECIMAL, L"999999.994", {"999,999.99", "999.999,99", "9,99,999.99", "999,999.99"}},
        {VT_DECIMAL, L"999.9949999999999999999999", {"999.99", "999,99", "999.99", "999.99"}},
        {VT_DECIMAL,
         L"12345678901234567890.12345678",
         {"12,345,678,901,234,567,890.12", "12.345.678.901.234.567.890,12", "1,23,45,67,89,01,23,45,67,890.12",
          "12,345,678,901,234,567,890.12"}},
        {VT_DECIMAL,
         L"-79228162514264337593543950335",
         {"-79,228,162,514,264,337,593,543,950,335.00", "-79.228.162.514.264.337.593.543.950.335,00",
          "-79,22,81,62,51,42,64,33,75,93,54,39,50,335.00", "-79,228,162,514,264,337,593,543,950,335.00"}},
        {VT_DECIMAL, L"-0.0000000000000000000000000001", {"-0.00", "-0,00", "-0.00", "-0.00"}},
        {VT_CY, L"-1234.5678", {"-1234.5678", "-1234,5678", "-1234.5678", "-1234.5678"}},
        {VT_CY, L"999.9999", {"999.9999", "999,9999", "999.9999", "999.9999"}},
        {VT_I4, L"-2147483648", {"-2,147,483,648.00", "-2.147.483.648,00", "-2,14,74,83,648.00", "-2,147,483,648.00"}},
        {VT_I4, L"999", {"999.00", "999,00", "999.00", "999.00"}},
        {VT_I2, L"-32768", {"-32,768.00", "-32.768,00", "-32,768.00", "-32,768.00"}},
        {VT_I1, L"-128", {"-128.00", "-128,00", "-128.00", "-128.00"}},
        {VT_UI4, L"4294967295", {"4,294,967,295.00", "4.294.967.295,00", "4,29,49,67,295.00", "4,294,967,295.00"}},
        {VT_I8, L"7", {"", "", "", ""}},
    };
    // The VT_CY rows keep their four decimals ungrouped, and the texts with an exponent keep their
    // point even in German.
    for (const LocaleTexts& texts : cases)
        ExpectTexts(texts);
}

/// Every locale that the platform formats in.
const std::vector<LCID>& SystemLocales()
{
    // Static, so that the callback can reach it: EnumSystemLocalesW takes a plain function
    // pointer, and a lambda converts to one only if it captures nothing.
    static std::vector<LCID> locales;
    if (locales.empty()) {
        EnumSystemLocalesW(
            [](wchar_t* name) -> BOOL {
                // The platform passes the locale identifier as hexadecimal text, such as 00000409,
                // hence base 16.
                locales.push_back(std::wcstoul(name, nullptr, 16));
                return TRUE;
            },
            LCID_SUPPORTED);
    }
    return locales;
}

TEST(ValueText, EveryLocaleGroupsTheNumberThatItRoundsTo)
{
    // With an empty list the loops below would pass without checking anything.
    ASSERT_GT(SystemLocales().size(), 200U);
    // The rounded number, read as a VT_I4, goes through VariantToText as well, and both texts must
    // agree in each locale. What the texts are is pinned by the tables above.
    const struct {
        VARTYPE type;
        const wchar_t* number;
        const wchar_t* roundsTo;
    } carries[] = {
        {VT_R8, L"999.995", L"1000"},
        {VT_R8, L"-999.995", L"-1000"},
        {VT_DECIMAL, L"999999.995", L"1000000"},
        {VT_DECIMAL, L"99999.9999", L"100000"},
        {VT_DECIMAL, L"-9999999.995", L"-10000000"},
    };
    // Below a thousand no number has a group, and the platform's own default format is the locale's.
    const wchar_t* ungrouped[] = {L"0.005", L"-0.005", L"0.0049", L"-0.001", L"99.995", L"999.994", L"-999.9949"};
    for (const LCID locale : SystemLocales()) {
        for (const auto& [type, number, roundsTo] : carries) {
            EXPECT_EQ(VariantToText(NumberOf(type, number), locale), VariantToText(NumberOf(VT_I4, roundsTo), locale))
                << ToUtf8(number) << " in " << std::hex << locale;
        }
        // 99.995 does carry, but 100.00 still has three digits before the point, so the platform's
        // own text remains a valid measure.
        for (const wchar_t* number : ungrouped) {
            wchar_t platforms[64];
            ASSERT_NE(GetNumberFormatW(locale, 0, number, nullptr, platforms, ARRAYSIZE(platforms)), 0);
            EXPECT_EQ(VariantToText(NumberOf(VT_R8, number), locale), platforms)
                << ToUtf8(number) << " in " << std::hex << locale;
        }
    }
}

// The kind picks the parts to write. A kind such as 7 gives an empty text, whereas a number far
// beyond the range of DATE fails with DISP_E_TYPEMISMATCH.
TEST(ValueText, WritesDatesAsScriptLiterals)
{
    EXPECT_EQ(ValueToScriptLiteral(kDecember17Morning, DateKind::Date), L"Date(2024,12,17)");
    EXPECT_EQ(ValueToScriptLiteral(kDecember17Morning, DateKind::Time), L"Time(9,3,0)");
    EXPECT_EQ(ValueToScriptLiteral(kDecember17Morning, DateKind::DateTime), L"DateTime(2024,12,17,9,3,0)");
    EXPECT_EQ(ValueToScriptLiteral(kDecember17Morning, DateKind{7}), L"");
    EXPECT_EQ(ComBoundary(0, [] { ValueToScriptLiteral(1e30, DateKind::Date); }), DISP_E_TYPEMISMATCH);
}

} // namespace
} // namespace folvane::test
