#include "support/support.h"

#include "com/value_text.h"

namespace folvane::test {
namespace {

constexpr LCID kAmerican = 0x0409;
constexpr DATE kDecember17 = 45643;
constexpr DATE kDecember17Morning = kDecember17 + (9 * 60 + 3) / 1440.0;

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
    EXPECT_EQ(ComBoundary(0, [] { VariantToText(Variant(), kAmerican); }), E_INVALIDARG);
}

TEST(ValueText, GroupsEveryDigitOfANumberAsTheLocaleGroups)
{
    constexpr LCID kJapanese = 0x0411, kHindi = 0x0439, kChinese = 0x0804;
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
        for (const wchar_t* number : {L"0", L"-0.5", L"999", L"123456", L"-98765.4321"}) {
            wchar_t platforms[64];
            ASSERT_NE(GetNumberFormatW(locale, 0, number, nullptr, platforms, ARRAYSIZE(platforms)), 0);
            EXPECT_EQ(TextAs(VT_R8, _wtof(number), locale), ToUtf8(platforms)) << locale;
        }
    }
}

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
