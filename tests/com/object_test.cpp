/*
 * Tests the COM plumbing below the renderers: class objects, the type library, the module's lock
 * count, iteration over collections and registry scripts. The tests are independent of each other,
 * but within one the order counts, as later checks build on the locks taken or the keys written
 * before them. Faults are injected through FailCall, which works for as long as the object lives.
 */
#include "support/support.h"

#include "com/items.h"
#include "com/registry_script.h"
#include "com/type_library.h"
#include "server/class_table.h"

#include <folvane.h>

#include <numeric>

namespace folvane::test {
namespace {

TEST(ClassObjects, AreMadeOnceAndOnlyForCreatableClasses)
{
    ComPtr<IClassFactory> first, second;
    EXPECT_EQ(GetClassObject(CLSID_StyleSheetManager, IID_IClassFactory, first.PutVoid()), S_OK);
    EXPECT_EQ(GetClassObject(CLSID_StyleSheetManager, IID_IClassFactory, second.PutVoid()), S_OK);
    // Both requests give the same object, so a class object is kept and not made per call.
    EXPECT_TRUE(first == second);

    EXPECT_EQ(GetClassObject(CLSID_OTVPageInfo, IID_IClassFactory, second.PutVoid()), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(GetClassObject(GUID_NULL, IID_IClassFactory, second.PutVoid()), CLASS_E_CLASSNOTAVAILABLE);
    // The class is found here, and only the interface is refused. That is a different code from
    // the one for a class that cannot be created.
    EXPECT_EQ(GetClassObject(CLSID_StyleSheetManager, IID_IDispatch, second.PutVoid()), E_NOINTERFACE);
    EXPECT_EQ(GetClassObject(CLSID_StyleSheetManager, IID_IClassFactory, nullptr), E_POINTER);

    ComPtr<IUnknown> object;
    EXPECT_EQ(first->CreateInstance(nullptr, IID_IStream, object.PutVoid()), E_NOINTERFACE);
    // Any outer object that is not null asks for aggregation; the factory merely serves as one.
    EXPECT_EQ(first->CreateInstance(first.Get(), IID_IDispatch, object.PutVoid()), CLASS_E_NOAGGREGATION);
}

TEST(TypeLibrary, DescribesTheLibraryItsClassesAndTheEventsThatSinksReceive)
{
    const ComPtr<ITypeLib> library = LoadOwnTypeLibrary();
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
    EXPECT_TRUE(attributes->guid == LIBID_FOLVANELib);
    EXPECT_EQ(attributes->wMajorVerNum, 13);
    EXPECT_EQ(attributes->wMinorVerNum, 0);
    // The structure belongs to the library, so it goes back to the same object, and only after its
    // last use. The type and function descriptions below follow the same rule.
    library->ReleaseTLibAttr(attributes);
    Bstr help;
    // The index -1 asks for the documentation of the library itself, not of one of its types.
    ASSERT_EQ(library->GetDocumentation(-1, nullptr, help.Put(), nullptr, nullptr), S_OK);
    EXPECT_EQ(ToUtf8(help), "Tavirel Reports HTML Folvane 13.0");

    // Every class of the class table but the device description.
    int coclasses = 0;
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
        TYPEKIND kind;
        // The comparison adds 1 or 0. The kind is looked at only if the call succeeded, since it
        // has no value otherwise.
        coclasses += library->GetTypeInfoType(index, &kind) == S_OK && kind == TKIND_COCLASS;
    }
    EXPECT_EQ(coclasses, 26);

    const ComPtr<ITypeInfo> events = TypeInfoOf(DIID__IFolvaneEvents);
    TYPEATTR* type = nullptr;
    ASSERT_EQ(events->GetTypeAttr(&type), S_OK);
    EXPECT_TRUE(type->wTypeFlags & TYPEFLAG_FDISPATCHABLE);
    std::vector<MEMBERID> ids;
    for (UINT index = 0; index < type->cFuncs; ++index) {
        FUNCDESC* function = nullptr;
        ASSERT_EQ(events->GetFuncDesc(index, &function), S_OK);
        ids.push_back(function->memid);
        events->ReleaseFuncDesc(function);
    }
    events->ReleaseTypeAttr(type);
    // The identifiers run from 101 to 117 without a gap and in this order. A new event has to be
    // appended and the count raised.
    std::vector<MEMBERID> expected(17);
    std::iota(expected.begin(), expected.end(), 101);
    EXPECT_EQ(ids, expected);
}

TEST(Module, HoldsItsResourcesFromTheFirstLockUntilItIsAskedToUnload)
{
    // Static, so that the hooks can reach it without a capture.
    static std::string log;
    CResComModule module;
    // The load hook fails after it has logged. Lock still returns 1 below, so a failed load
    // neither escapes from Lock nor spoils the count.
    module.SetResourceHooks({[] {
                                 log += "load ";
                                 throw std::bad_alloc();
                             },
                             []() noexcept { log += "unload "; }});

    EXPECT_EQ(module.Lock(), 1);
    EXPECT_EQ(module.Lock(), 2);
    module.Unlock();
    EXPECT_EQ(module.GetLockCount(), 1);
    module.Unlock();
    // The count is back at 0, yet nothing is unloaded. That happens when GetLockCount is asked and
    // finds 0, and only once, though it is asked twice; the next Lock loads again.
    EXPECT_EQ(log, "load ");
    EXPECT_EQ(module.GetLockCount(), 0);
    EXPECT_EQ(module.GetLockCount(), 0);
    module.Lock();
    EXPECT_EQ(log, "load unload load ");
}

TEST(Items, PassOverWhatIsMissingAndRaiseOnlyWhenAsked)
{
    const auto objects = Get(MakeSection({.objects = {Blank(), Field(), Field()}}), &IReportSection::get_ReportObjects);
    const auto count = [](auto range) {
        int items = 0;
        for ([[maybe_unused]] auto& item : range)
            ++items;
        return items;
    };
    // The section has three objects, and the blank one is passed over because it is no field
    // object. A null collection counts as empty.
    EXPECT_EQ(count(Items<IFieldObject>(objects)), 2);
    EXPECT_EQ(count(Items<IFieldObject>(ComPtr<IReportObjectCollection>())), 0);
    {
        // The second of three reads fails, so ReadableItems still gives two. The block ends this
        // fault before the next one is set up for Items, which raises the error instead.
        const FailCall fault("get_Item", E_ABORT, {.nth = 2});
        EXPECT_EQ(count(ReadableItems<IReportObject>(objects)), 2);
    }
    const FailCall fault("get_Item", E_ABORT, {.nth = 2});
    EXPECT_THROW(count(Items<IReportObject>(objects)), _com_error);
}

TEST(RegistryScript, TakesReplacementsAsTextAndSparesKeysThatOthersUse)
{
    constexpr auto kScript = L"HKCR { Folvane.Test = s 'at %Path%' { Sub { val Name = s 'v' } } }";
    // The value has a quote, a percent sign and a closing brace, all of which mean something in a
    // script. It must arrive in the registry unchanged and not end the string or the block early.
    const Replacements replacements = {{L"Path", L"C:\\it's 100% } here"}};
    const auto read = [](const wchar_t* key, const wchar_t* name) {
        // Stays in place if the value is not there, so "missing" tells an absent value from an
        // empty one.
        wchar_t text[64] = L"missing";
        DWORD size = sizeof(text);
        RegGetValueW(HKEY_CLASSES_ROOT, key, name, RRF_RT_REG_SZ, nullptr, text, &size);
        return ToUtf8(text);
    };

    RegisterScript(kScript, replacements);
    RegisterScript(L"HKCR { Folvane.Test { Other = s 'theirs' } }", {});
    EXPECT_EQ(read(L"Folvane.Test", nullptr), "at C:\\it's 100% } here");
    EXPECT_EQ(read(L"Folvane.Test\\Sub", L"Name"), "v");

    // Removes what the script itself wrote, with Sub, but leaves Folvane.Test standing, because
    // the second script has put the key Other under it.
    UnregisterScript(kScript, replacements);
    EXPECT_EQ(read(L"Folvane.Test\\Sub", L"Name"), "missing");
    EXPECT_EQ(read(L"Folvane.Test\\Other", nullptr), "theirs");
    // ForceRemove takes the key with everything below it, whoever wrote it. This also clears the
    // registry of what the test added.
    UnregisterScript(L"HKCR { ForceRemove Folvane.Test }", {});
    EXPECT_EQ(read(L"Folvane.Test\\Other", nullptr), "missing");

    // The script needs a text for %Path% and gets none. The script after it ends before its braces
    // are closed.
    EXPECT_THROW(RegisterScript(kScript, {}), _com_error);
    EXPECT_THROW(RegisterScript(L"HKCR { Folvane.Test {", {}), _com_error);
}

} // namespace
} // namespace folvane::test
