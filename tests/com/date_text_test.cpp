// Dates in the formats of the user's own settings, which can make them far longer than any locale's own.

#include "support/support.h"
#include "support/user_settings.h"

#include "com/value_text.h"

namespace folvane::test {
namespace {

using DateTextUserSettings = UserSettingsTest;

/// What the platform writes, however long.
template <class Formatter>
std::wstring Whole(Formatter write)
{
    std::wstring text(4096, L'\0');
    // The platform returns the length with the closing zero, which the last line cuts off. On
    // failure it returns 0: the check then reports the empty text, and the count that wraps around
    // in substr yields an empty string again.
    text.resize(write(text.data(), static_cast<int>(text.size())));
    EXPECT_FALSE(text.empty());
    return text.substr(0, text.size() - 1);
}

TEST_F(DateTextUserSettings, AreAsLongAsThePicturesMakeThemUpTo255Characters)
{
    // The picture starts with 4 characters and grows by 5 while it stays within 79, which gives 16
    // month names in exactly 79 characters. The designators below grow from 2 by 3 and stop at 77,
    // with 26 of them.
    std::wstring months = L"MMMM";
    while (months.size() + 5 <= 79)
        months += L" MMMM";
    SetUserSetting(LOCALE_SSHORTDATE, months);
    std::wstring designators = L"tt";
    while (designators.size() + 3 <= 79)
        designators += L" tt";
    SetUserSetting(LOCALE_STIMEFORMAT, designators);
    SetUserSetting(LOCALE_S2359, L"in the afternoon or the evening");

    VARIANT value = {.vt = VT_DATE};
    // The same day at midnight and at 18:00. The second takes the afternoon designator, whose long
    // text is set above.
    for (const DATE date : {45643.0, 45643.75}) {
        value.date = date;
        SYSTEMTIME time = {};
        ASSERT_TRUE(VariantTimeToSystemTime(date, &time));
        const std::wstring day = Whole([&](wchar_t* text, int capacity) {
            return GetDateFormatW(LOCALE_USER_DEFAULT, 0, &time, nullptr, text, capacity);
        });
        // Makes sure that the settings took effect. In English, 16 times "December" and 15 spaces
        // make 143 characters.
        ASSERT_GT(day.size(), 128u);
        const std::wstring clock = Whole([&](wchar_t* text, int capacity) {
            return GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &time, nullptr, text, capacity);
        });
        // At midnight the text is the date alone. Otherwise date, space and time are joined first
        // and cut to 255 characters afterwards, so the cut falls in the time if the date is
        // shorter than that.
        const std::wstring expected = time.wHour ? (day + L' ' + clock).substr(0, 255) : day;
        EXPECT_EQ(ToUtf8(VariantToText(value, LOCALE_USER_DEFAULT)), ToUtf8(expected));
    }
}

} // namespace
} // namespace folvane::test
