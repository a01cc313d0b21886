/*
 * Checks how the library with the texts of a language is found, verified, kept and released, and
 * how texts are read from it. The fixture copies prebuilt libraries under chosen names into a
 * folder of its own, where the name and version of each decide whether it is accepted. The
 * remaining tests need no folder and cover the parsing of version numbers and the fallback to
 * English.
 */
#include "support/support.h"

#include "com/module.h"
#include "localization/resource_manager.h"
#include "localization/texts.h"

#include <filesystem>

namespace folvane::test {
namespace {

constexpr LCID kFrench = 0x040C;
// Its low ten bits are 7, the primary language German, so it leads to the code `de`.
constexpr LCID kAustrian = 0x0C07;

/// A library "owner.dll" alone in a folder, beside which a test puts resource libraries.
class ResourceLibraries : public testing::Test {
protected:
    ResourceLibraries()
    {
        // This clears what an earlier test left behind. Windows does not delete a library that is
        // still loaded, so each test has to release its own.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directory(m_folder);
        Install(L"test_resources.dll", L"owner.dll");
        m_owner.reset(LoadLibraryW((m_folder / L"owner.dll").c_str()));
    }

    void Install(const wchar_t* built, const wchar_t* name) const
    {
        ASSERT_TRUE(CopyFileW((m_programFolder / built).c_str(), (m_folder / name).c_str(), FALSE));
    }

    static std::wstring NameOf(HMODULE library)
    {
        return library ? std::filesystem::path(ModulePath(library)).filename().native() : L"none";
    }
    // The library lives until the end of the expression, so its name is copied before it is
    // unloaded and the next call searches afresh.
    std::wstring Loaded(LCID locale) const { return NameOf(LoadResourceDll(m_owner.get(), locale).get()); }

    const std::filesystem::path m_programFolder = std::filesystem::path(ModulePath(ModuleInstance())).parent_path();
    // This uses `m_programFolder`, which therefore has to be declared first. The space and the
    // accent put such a path through each search.
    const std::filesystem::path m_folder = m_programFolder / L"resource libraries é";
    Library m_owner;
};

TEST_F(ResourceLibraries, AreFoundByLanguageCodeUnlessOneServesAllLanguages)
{
    Install(L"test_resources.dll", L"owner_RES_de.DLL");
    EXPECT_EQ(Loaded(kAustrian), L"owner_RES_de.DLL");
    EXPECT_EQ(Loaded(kFrench), L"none");
    // The library for all languages wins even though the German one is still there.
    Install(L"test_resources.dll", L"owner_RES_xx.DLL");
    EXPECT_EQ(Loaded(kAustrian), L"owner_RES_xx.DLL");
}

TEST_F(ResourceLibraries, AreRefusedWithoutTheExpectedVersion)
{
    Install(L"test_resources_unversioned.dll", L"owner_RES_fr.DLL");
    EXPECT_EQ(Loaded(kFrench), L"none");

    Install(L"test_resources.dll", L"owner_RES_de.DLL");
    Install(L"test_resources_v1.dll", L"owner_RES_xx.DLL");
    // The refused `xx` library ends the search, so the German one is not tried, and it does not
    // stay loaded either.
    EXPECT_EQ(Loaded(kGerman), L"none");
    EXPECT_EQ(GetModuleHandleW(L"owner_RES_xx.DLL"), nullptr);
}

TEST_F(ResourceLibraries, AreLookedForOnceAndFallBackToTheUserInterfacesThenTheOwner)
{
    Install(L"test_resources.dll", L"owner_RES_de.DLL");
    CResourceDLLManager manager(m_owner.get());
    EXPECT_EQ(NameOf(manager.GetResourceModule(kFrench)), L"owner.dll");

    // It comes too late: the manager remembers that French had no library and now falls back to
    // German, the language just loaded.
    Install(L"test_resources.dll", L"owner_RES_fr.DLL");
    manager.LoadResources(kGerman);
    EXPECT_EQ(NameOf(manager.GetResourceModule(kFrench)), L"owner_RES_de.DLL");
    EXPECT_EQ(NameOf(manager.GetResourceModule(LOCALE_USER_DEFAULT)), L"owner_RES_de.DLL");

    // Modules from `GetResourceModule` belong to the manager and must not be used after this call.
    manager.UnloadResources();
    EXPECT_EQ(GetModuleHandleW(L"owner_RES_de.DLL"), nullptr);
}

TEST_F(ResourceLibraries, TakeTheirBaseNameAndVersionFromTheOwnersTexts)
{
    // The owner names the base "named" and expects 13.0.5.1, which test_resources_named.dll answers itself.
    Install(L"test_resources_named.dll", L"versioned.dll");
    const Library owner(LoadLibraryW((m_folder / L"versioned.dll").c_str()));
    Install(L"test_resources_named.dll", L"named_RES_fr.DLL");
    // This one is ignored because the base name from the owner's texts replaces the file name. The
    // German one below has the right name but the wrong version.
    Install(L"test_resources_named.dll", L"versioned_RES_de.DLL");
    Install(L"test_resources.dll", L"named_RES_de.DLL");

    EXPECT_EQ(NameOf(LoadResourceDll(owner.get(), kFrench).get()), L"named_RES_fr.DLL");
    EXPECT_EQ(NameOf(LoadResourceDll(owner.get(), kGerman).get()), L"none");
}

TEST(ResourceVersion, IsFourNumbersOfOneByte)
{
    // Each number fills one byte, the first the highest: 13,0,5,1 gives 0x0D000501. Reading a
    // number stops at the first character that does not fit, so 1e2 counts as 1. Missing numbers
    // are 0 and a fifth is ignored, but one outside 0 to 255 makes the whole version 0, and
    // 4294967297 must not wrap round to 1.
    const std::pair<const wchar_t*, DWORD> cases[] = {
        {L"13, 0 ,5,1", 0x0D000501}, {L"1,2,3,4,999", 0x01020304}, {L"13,256,0,0", 0},       {L"13,-1,0,0", 0},
        {L"7a\tx", 0x07000000},      {L"1e2,1.9,0,0", 0x01010000}, {L"4294967297,0,0,0", 0}, {L"", 0}};
    for (const auto& [text, version] : cases)
        EXPECT_EQ(ParseResourceVersion(text), version) << ToUtf8(text);
}

TEST(Texts, ComeInTheLanguageAskedForOrElseInEnglish)
{
    EXPECT_EQ(LoadText(kGerman, IDS_PREVIOUS), L"Zurück");
    EXPECT_EQ(LoadText(kGerman, IDS_KNS_NAME), L"KNS Name");
    EXPECT_EQ(LoadText(kFrench, IDS_PREVIOUS), L"Previous");
    EXPECT_EQ(LoadText(LOCALE_USER_DEFAULT, IDS_TIME_FORMAT),
              L"Please enter time parameter in format \"Time(hh,mm,ss)\".");
    EXPECT_EQ(
        LoadText(LOCALE_USER_DEFAULT, IDS_PRINT_STEP_1),
        L"1.  In the next dialog box that appears, select the \"Open this file\" option, and click the OK button.");
    EXPECT_EQ(LoadText(LOCALE_USER_DEFAULT, IDS_VALUE_BETWEEN),
              L"Please specify a value between %1 and %2 for this parameter.\n\n");
    EXPECT_EQ(LoadText(LOCALE_USER_DEFAULT, IDS_EDIT_MASK), L"This parameter has an Edit Mask: ");
    // The limit of 16 includes the terminator, which leaves 15 characters.
    EXPECT_EQ(LoadText(kFrench, IDS_SERVER_DESCRIPTION, 16), L"Server Descript");
    EXPECT_EQ(LoadText(kGerman, 20003), L"");

    // For this ID `LoadText` returned a text above, whereas `LoadResourceStringBstr` leaves the
    // caller's string alone.
    Bstr text(L"as it was");
    LoadResourceStringBstr(kGerman, IDS_KNS_NAME, text);
    EXPECT_EQ(ToUtf8(text), "as it was");
    LoadResourceStringBstr(kGerman, IDS_NEXT, text);
    EXPECT_EQ(ToUtf8(text), "Weiter");
}

} // namespace
} // namespace folvane::test
