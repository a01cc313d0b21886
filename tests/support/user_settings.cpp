/*
 * Lets tests change the user's regional settings and puts the locale's defaults back before and
 * after each test. The changes go through SetLocaleInfoW and outlast the process, so the fixture
 * skips its tests unless an environment variable is present, and it refuses settings that it would
 * not put back.
 */
#include "support/user_settings.h"

#include <algorithm>
#include <iterator>

namespace folvane::test {

namespace {

// The settings that a test may change: those of dates, times, numbers and currency. Pictures come before the
// separators, since setting a date or time picture also sets its separator.
constexpr LCTYPE kChangeable[] = {
    LOCALE_SLONGDATE,     LOCALE_SSHORTDATE, LOCALE_SYEARMONTH,  LOCALE_STIMEFORMAT,    LOCALE_SSHORTTIME,
    LOCALE_SDATE,         LOCALE_STIME,      LOCALE_S1159,       LOCALE_S2359,          LOCALE_SDECIMAL,
    LOCALE_STHOUSAND,     LOCALE_SGROUPING,  LOCALE_IDIGITS,     LOCALE_ILZERO,         LOCALE_INEGNUMBER,
    LOCALE_SNEGATIVESIGN, LOCALE_SCURRENCY,  LOCALE_ICURRDIGITS, LOCALE_SMONDECIMALSEP, LOCALE_SMONTHOUSANDSEP,
};

std::wstring Read(LCTYPE type)
{
    wchar_t text[512] = {};
    if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, static_cast<int>(std::size(text))))
        ADD_FAILURE() << "the platform gives no setting " << type << ", error " << GetLastError();
    return text;
}

void Write(LCTYPE type, const std::wstring& value)
{
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value.c_str()))
        ADD_FAILURE() << "the platform refuses the setting " << type << ", error " << GetLastError();
}

void PutBackTheLocalesOwn()
{
    for (const LCTYPE type : kChangeable) {
        // With this flag the platform gives the locale's default and passes over the user's
        // change.
        const std::wstring own = Read(type | LOCALE_NOUSEROVERRIDE);
        // Read anew in each round, since writing a date or time picture may just have changed a
        // separator that comes later in the list.
        if (Read(type) != own)
            Write(type, own);
    }
}

} // namespace

void UserSettingsTest::SetUp()
{
    if (!GetEnvironmentVariableW(L"FOLVANE_WINE_PREFIX", nullptr, 0))
        GTEST_SKIP() << "changes the user's settings for every program of the prefix, so it runs only apart, as "
                        "CTest runs it (ctest -R user_settings)";
    // Also removes what a run that ended before its TearDown left behind.
    PutBackTheLocalesOwn();
}

void UserSettingsTest::TearDown()
{
    // TearDown runs for a skipped test too, and must not write settings there.
    if (!IsSkipped())
        PutBackTheLocalesOwn();
}

void UserSettingsTest::SetUserSetting(LCTYPE type, const std::wstring& value)
{
    // A failed assertion leaves only this function: nothing is written, but the body of the test
    // goes on.
    ASSERT_NE(std::ranges::find(kChangeable, type), std::end(kChangeable))
        << "setting " << type << " is not put back after the test";
    Write(type, value);
}

std::wstring UserSettingsTest::UserSetting(LCTYPE type)
{
    return Read(type);
}

} // namespace folvane::test
