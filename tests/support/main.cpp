/*
 * Prepares the process for the tests and runs them, while a listener compares the counts of live
 * engine objects and module locks before and after each test. COM must be initialised before the
 * linked classes are registered with it, and it is closed only after the module is detached.
 */
#include "support/crash_report.h"
#include "support/support.h"

#include "server/class_table.h"
#include "server/lifetime.h"

#include <filesystem>

using namespace folvane;

namespace {

class LeakCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { m_before = Counts(); }
    void OnTestEnd(const testing::TestInfo&) override
    {
        // Releases the error object that the thread may still hold, so that nothing it keeps alive
        // counts as left over.
        SetErrorInfo(0, nullptr);
        EXPECT_EQ(Counts(), m_before) << "engine objects and module locks";
    }

    static std::pair<long, long> Counts() { return {sample::LiveObjects(), Module().GetLockCount()}; }

    std::pair<long, long> m_before;
};

void InstallGermanTexts()
{
    const std::filesystem::path program = ModulePath(ModuleInstance());
    const auto library = program.parent_path() / (program.stem().native() + L"_RES_de.DLL");
    CopyFileW((program.parent_path() / L"test_resources.dll").c_str(), library.c_str(), FALSE);
}

void OfferLinkedClasses()
{
    for (ClassEntry& entry : ClassTable()) {
        DWORD cookie = 0;
        // The cookie is dropped, so a class stays registered until COM is closed at the end of the
        // program.
        if (entry.factory.CanCreate())
            CheckHResult(
                CoRegisterClassObject(entry.clsid, &entry.factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie));
    }
}

} // namespace

int main(int argumentCount, char** arguments)
{
    testing::InitGoogleMock(&argumentCount, arguments);
    test::InstallCrashReport();
    // The listener list owns the object. End events reach listeners in reverse order, so a leak is
    // recorded before the default printer writes the test's result.
    testing::UnitTest::GetInstance()->listeners().Append(new LeakCheck);
    CheckHResult(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    InstallGermanTexts();
    AttachModule();
    if (!test::g_useRegisteredLibrary)
        OfferLinkedClasses();

    const int status = RUN_ALL_TESTS();
    DetachModule();
    CoUninitialize();
    return status;
}
