// The grid's formats where the user's own settings make dates, times and numbers wider than any locale's own: the
// platform's formatter writes from those settings into a buffer of 256 characters, and past it.

#include "dll/grid_cells.h"
#include "navigation/grid/cell_text.h"
#include "navigation_support.h"
#include "support/user_settings.h"

#include <random>
#include <span>

namespace folvane::test {
namespace {

using WideUserSettings = UserSettingsTest;

/// A date whose weekday and month have long names: Wednesday, September 27, 2023, 18:30.
constexpr DATE kLongNamedDate = 45196.7708333333;

/// A long date of some 90 characters under the platform's formatter, which reads the letters of the quoted part too.
constexpr const wchar_t* kLongDatePicture =
    L"dddd, MMMM dd, yyyy 'in the year of the reporting period ending on this day'";

std::wstring PlatformText(VARIANT value, const std::wstring& format)
{
    Bstr text;
    CheckHResult(VarFormat(&value, const_cast<wchar_t*>(format.c_str()), 0, 0, 0, text.Put()));
    return std::wstring(text.View());
}

TEST_F(WideUserSettings, ALongDateFillsCellsUpToTheFormattersBuffer)
{
    // Two long dates and a literal of every length up to past the formatter's 256 characters.
    constexpr size_t kWellWithin = 200;
    std::vector<std::wstring> formats;
    for (size_t literal = 0; literal <= 120; ++literal)
        formats.push_back(L"dddddd dddddd\"" + std::wstring(literal, L'x') + L'"');
    std::vector<ResultColumnSpec> columns;
    for (const std::wstring& format : formats)
        columns.push_back({.format = format});
    const ScalarValue date = {.value = {.vt = VT_DATE, .date = kLongNamedDate}};
    const auto results = MakeSearchResults({.captions = std::vector<std::wstring>(formats.size()),
                                            .columns = columns,
                                            .rows = {ResultRow(formats.size(), date)}});
    // Rendered once before the user changes the setting, which the next render sees.
    ASSERT_EQ(CellTitles(Render(Create<ITVGridRenderer>(CLSID_TVGridRenderer), results)).size(), 1u);

    SetUserSetting(LOCALE_SLONGDATE, kLongDatePicture);
    const size_t longDate = PlatformText(date.value, L"dddddd").size();
    ASSERT_GT(longDate, 80u);
    const auto titles = CellTitles(Render(Create<ITVGridRenderer>(CLSID_TVGridRenderer), results));
    ASSERT_EQ(titles.size(), 1u);
    ASSERT_EQ(titles[0].size(), formats.size());
    for (size_t literal = 0; literal < formats.size(); ++literal) {
        const std::wstring& cell = titles[0][literal];
        EXPECT_LE(cell.size(), 255u) << literal;
        // The formatter is asked directly only for what it holds.
        if (2 * longDate + 1 + literal <= kWellWithin) {
            EXPECT_EQ(ToUtf8(cell), ToUtf8(PlatformText(date.value, formats[literal]))) << literal;
        }
    }
}

/// Up to `most` characters of random parts.
std::wstring Picture(std::minstd_rand& random, std::span<const std::wstring_view> parts, size_t most)
{
    std::wstring picture;
    for (size_t count = 1 + random() % 12; count > 0; --count) {
        const std::wstring_view part = parts[random() % parts.size()];
        if (picture.size() + part.size() > most)
            break;
        picture += part;
    }
    return picture;
}

TEST_F(WideUserSettings, NoFormatMakesMoreThanTheGuardAllowsFor)
{
    // Texts that the formatter writes unchanged, each wider than any locale's own. A separator rewrites its picture,
    // which each round sets anew.
    SetUserSetting(LOCALE_SDATE, L"-/-");
    SetUserSetting(LOCALE_STIME, L"::");
    SetUserSetting(LOCALE_S1159, L"in the morning, before noon");
    SetUserSetting(LOCALE_S2359, L"in the afternoon or the evening");
    SetUserSetting(LOCALE_SDECIMAL, L" point ");
    SetUserSetting(LOCALE_STHOUSAND, L" thousand ");
    SetUserSetting(LOCALE_SNEGATIVESIGN, L"minus ");
    SetUserSetting(LOCALE_SCURRENCY, L"Swiss francs ");

    constexpr std::wstring_view kDateParts[] = {
        L"d",    L"dd",    L"ddd", L"dddd", L"ddddd", L"M",    L"MM",          L"MMM",
        L"MMMM", L"MMMMM", L"y",   L"yy",   L"yyy",   L"yyyy", L"yyyyy",       L"g",
        L"gg",   L"'",     L"''",  L" ",    L"-/-",   L", ",   L"of the year", L"'day and month'"};
    constexpr std::wstring_view kTimeParts[] = {L"h",  L"hh", L"hhh", L"H",   L"HH", L"m",    L"mm", L"s",
                                                L"ss", L"t",  L"tt",  L"ttt", L"'",  L"'tt'", L"::", L" o'clock "};
    // A general date "c" takes the four characters after it, past the end of the format, where the guard hands
    // the formatter room for them that a direct call lacks. So formats by name, which hold a "c", stand alone.
    constexpr const wchar_t* kFormatParts[] = {L"0",     L"#",      L".",    L",",    L"%", L"E+", L"d",       L"dddd",
                                               L"ddddd", L"dddddd", L"mmmm", L"yyyy", L"h", L"n",  L"ttttt",   L"AM/PM",
                                               L"AMPM",  L"A/P",    L"/",    L":",    L"@", L";",  L"\"lit\"", L" "};
    constexpr const wchar_t* kNamedFormats[] = {
        L"Long Date",      L"Medium Date", L"Short Date", L"Long Time", L"Medium Time", L"Short Time", L"General Date",
        L"General Number", L"Currency",    L"Fixed",      L"Standard",  L"Percent",     L"Scientific"};
    std::vector<Variant> values;
    for (const wchar_t* number : {L"-1.5", L"-123456789012345", L"-999999999999999.9", L"1e-300"})
        values.push_back(ValueOf(VT_R8, number));
    values.push_back(ValueOf(VT_DECIMAL, L"-79228162514264337593543950335"));
    for (const DATE date : {kLongNamedDate, 45643.25, 2958465.99998843}) {
        VARIANT value = {.vt = VT_DATE};
        value.date = date;
        values.push_back(Variant::Adopt(value));
    }
    values.push_back(ValueOf(VT_BSTR, L"-12345.5"));

    std::minstd_rand random;
    size_t handedOver = 0;
    size_t tried = 0;
    for (int round = 0; round < 100; ++round) {
        // The platform keeps pictures of up to 79 characters.
        SetUserSetting(LOCALE_SLONGDATE, Picture(random, kDateParts, 79));
        SetUserSetting(LOCALE_SSHORTDATE, Picture(random, kDateParts, 79));
        SetUserSetting(LOCALE_STIMEFORMAT, Picture(random, kTimeParts, 79));
        for (int formats = 0; formats < 10; ++formats) {
            std::wstring format;
            if (formats == 0) {
                format = kNamedFormats[random() % std::size(kNamedFormats)];
            } else {
                for (size_t parts = 1 + random() % 4; parts > 0; --parts)
                    format += kFormatParts[random() % std::size(kFormatParts)];
            }
            const CellFormat cellFormat(format);
            for (Variant& value : values) {
                ++tried;
                const size_t widest = cellFormat.WidestText(value);
                Bstr text;
                if (widest > 255 ||
                    FAILED(VarFormat(&value, const_cast<wchar_t*>(format.c_str()), 0, 0, 0, text.Put())))
                    continue;
                ++handedOver;
                EXPECT_LE(text.View().size(), widest)
                    << ToUtf8(format) << " of type " << value.vt << ": " << ToUtf8(text.View()) << "\n  long date "
                    << ToUtf8(UserSetting(LOCALE_SLONGDATE)) << "\n  short date "
                    << ToUtf8(UserSetting(LOCALE_SSHORTDATE)) << "\n  time " << ToUtf8(UserSetting(LOCALE_STIMEFORMAT));
            }
        }
    }
    // The guard still hands over most formats.
    EXPECT_GT(handedOver, tried / 2);
}

} // namespace
} // namespace folvane::test
