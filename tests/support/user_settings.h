#pragma once

// The user's own locale settings, which the platform's formatters read at each call. Wine keeps them in the prefix's
// registry, where every program that starts meanwhile reads them, so only the tests of GoogleTest suites whose names
// end in "UserSettings" change them: CTest runs those apart, one at a time, in a Wine prefix of their own. Run in any
// other way, they are skipped.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace folvane::test {

/// A test that changes the user's settings. Before and after it, every setting that a test may change holds the
/// locale's own value again, also after an earlier run that ended before it could put them back.
class UserSettingsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Sets one of the user's settings until the test ends.
    static void SetUserSetting(LCTYPE type, const std::wstring& value);
    /// What the platform reads now, the user's setting included.
    static std::wstring UserSetting(LCTYPE type);
};

} // namespace folvane::test
