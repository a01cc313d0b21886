/*
 * Checks what a caller learns when a call fails: the code, the text and, with the rich error
 * class, a chain of links down to the call that failed. The helpers fail on purpose inside a
 * NamedStep, which ComBoundary encloses and turns from an exception into an HRESULT. FailureOf
 * then pairs that code with its description. The error information belongs to the thread, so it
 * has to be read before another call replaces it.
 */
#include "support/rich_errors.h"

#include "com/error_info.h"

namespace folvane::test {
namespace {

constexpr LCID kLanguage = LOCALE_USER_DEFAULT;

/// Fails as a foreign object does, with the system's plain error information.
HRESULT FailWithPlainInformation()
{
    ComPtr<ICreateErrorInfo> info;
    CreateErrorInfo(info.Put());
    info->SetDescription(Bstr(L"The database is gone").Get());
    info->SetSource(Bstr(L"engine").Get());
    // Leaves the information with the thread, where the check of the returned code finds it. The
    // code itself is not part of it and travels only as the return value.
    SetErrorInfo(0, Query<IErrorInfo>(info).Get());
    return E_ACCESSDENIED;
}

// Has to name the line with the CheckHResult call in FailInAStep, four lines further down. A line
// added or removed between here and there, even a comment, breaks the chain test unless the number
// changes too.
constexpr long kLineOfTheCheck = __LINE__ + 4;
HRESULT FailInAStep()
{
    return ComBoundary(kLanguage, [] {
        NamedStep(L"RenderContent failed", kLanguage, [] { CheckHResult(FailWithPlainInformation()); });
    });
}

std::string SystemText(HRESULT code)
{
    return ToUtf8(GetSystemErrorText(kLanguage, code));
}

TEST(Errors, AStepNamesItselfWithoutTheRichErrorClass)
{
    // Without the rich class there is one level only: the step's own text with E_FAIL. The inner
    // code and "The database is gone" do not show.
    EXPECT_EQ(FailureOf(FailInAStep()), (Failure{E_FAIL, "RenderContent failed"}));
}

TEST(Errors, FormAChainDownToTheFailingCall)
{
    const RichErrors rich;
    EXPECT_EQ(FailInAStep(), E_FAIL);
    const std::vector<ErrorLink> chain = RichErrors::Chain();
    // From the outside in: the step, the check that found the failure, and the information that
    // the foreign object left.
    ASSERT_EQ(chain.size(), 3U);

    EXPECT_EQ(chain[0].failure, (Failure{E_FAIL, "RenderContent failed"}));
    EXPECT_EQ(chain[1].failure, (Failure{E_ACCESSDENIED, "The database is gone"}));
    EXPECT_EQ(std::tie(chain[1].source, chain[1].file, chain[1].line),
              std::tuple("com_tests.exe", "tests/com/error_test.cpp", kLineOfTheCheck));
    // The last two links tell the same failure from two sides. The check knows its module, file
    // and line; the foreign information has only a source, so its file is empty and its line is
    // -1.
    EXPECT_EQ(chain[2].failure, chain[1].failure);
    EXPECT_EQ(std::tie(chain[2].source, chain[2].file, chain[2].line), std::tuple("engine", "", -1));
}

TEST(Errors, WithoutInformationTakeTheSystemsTextOrAFallback)
{
    const auto raise = [](HRESULT code) { return FailureOf(ComBoundary(kLanguage, [&] { CheckHResult(code); })); };
    // Guards the comparisons below: the system must really have a text for E_FAIL, and it must
    // come without its line break.
    EXPECT_THAT(SystemText(E_FAIL),
                testing::AllOf(Not(StartsWith("Unknown")), Not(EndsWith("\n")), Not(EndsWith("\r"))));
    EXPECT_EQ(raise(E_FAIL), (Failure{E_FAIL, SystemText(E_FAIL)}));
    // Codes from 0x80040200 on are counted from there, so 0x80040205 gives 5. GetSystemErrorText
    // does not know this rule and calls the same code unknown.
    EXPECT_EQ(raise(0x80040205).description, "IDispatch error #5");
    EXPECT_EQ(raise(0x8765000A).description, "Unknown error 0x8765000A");
    EXPECT_EQ(SystemText(0x80040205), "Unknown error 0x80040205");
    // S_FALSE is a success code, so nothing is raised, and the boundary returns S_OK, not the code
    // that was checked.
    EXPECT_EQ(raise(S_FALSE), (Failure{S_OK, ""}));
    EXPECT_EQ(FailureOf(ComBoundary(kLanguage, [] { CheckHResultWithText(E_FAIL, L"Device"); })),
              (Failure{E_FAIL, SystemText(E_FAIL) + " - Device"}));
}

TEST(Errors, DescribeASystemTextWithInsertsAsItStands)
{
    // "Insert the disk ... %1." and the like: nobody passes arguments for the inserts, so none is filled.
    constexpr DWORD kChangeDisk = 107;
    for (const DWORD error : {kChangeDisk, DWORD{ERROR_INVALID_ORDINAL}, DWORD{ERROR_INVALID_STARTING_CODESEG},
                              DWORD{ERROR_INVALID_STACKSEG}}) {
        const HRESULT code = HRESULT_FROM_WIN32(error);
        SCOPED_TRACE(error);
        // Shows first that the text of this code has an insert at all; without one the comparisons
        // below would prove nothing.
        EXPECT_THAT(SystemText(code), testing::HasSubstr("%1"));
        EXPECT_EQ(FailureOf(ComBoundary(kLanguage, [&] { CheckHResult(code); })), (Failure{code, SystemText(code)}));
        EXPECT_EQ(FailureOf(ComBoundary(kLanguage, [&] { CheckHResultWithText(code, L"Device"); })),
                  (Failure{code, SystemText(code) + " - Device"}));
    }
}

TEST(Errors, AnyOtherExceptionPassesTheStepsAndEndsAsUnexpected)
{
    const Failure unexpected = {E_UNEXPECTED, SystemText(E_UNEXPECTED)};
    const auto inStep = [](auto body) {
        return FailureOf(ComBoundary(kLanguage, [&] { NamedStep(L"Step failed", kLanguage, body); }));
    };
    // None of the three takes the step's text, in contrast to a failed CheckHResult. The thrown 42
    // is not even a std::exception, so it needs a handler for everything.
    EXPECT_EQ(inStep([] { throw std::bad_alloc(); }), unexpected);
    EXPECT_EQ(inStep([] { throw 42; }), unexpected);
    EXPECT_EQ(inStep([] { CheckOwnCall(E_UNEXPECTED); }), unexpected);
}

} // namespace
} // namespace folvane::test
