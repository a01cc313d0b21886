#include "server/registration.h"

#include "com/error.h"
#include "com/registry_script.h"
#include "com/type_library.h"
#include "markup/device_info.h"
#include "server/class_table.h"

namespace folvane {

namespace {

constexpr WORD kMajorVersion = 13;
constexpr WORD kMinorVersion = 0;

// Keeps web pages from creating these server-side classes in a browser on the same machine.
constexpr DWORD kNeverLoadInBrowser = 0x400;

/// One key for each class of the type library.
std::vector<std::wstring> CompatibilityKeys()
{
    std::vector<std::wstring> keys;
    for (const ClassEntry& entry : ClassTable()) {
        if (entry.clsid != CLSID_TavirelReportDeviceInfo)
            keys.push_back(LR"(SOFTWARE\Microsoft\Internet Explorer\ActiveX Compatibility\)" + GuidText(entry.clsid));
    }
    return keys;
}

void UpdateRegistry(const ClassEntry& entry, bool isRegistering)
{
    const std::wstring word = entry.progIdWord;
    const Replacements replacements = {
        {L"UUID", GuidText(entry.clsid)},
        {L"HelpString", word + L" Class 13.0"},
        {L"ProgID", L"TavirelReports13." + word + L".1"},
        {L"VIProgID", L"TavirelReports." + word},
        {L"TypeLibVersion", L"13.0"},
        {L"TypeLibUUID", GuidText(LIBID_FOLVANELib)},
        {L"MODULE", ModulePath(ModuleInstance())},
    };
    (isRegistering ? RegisterScript : UnregisterScript)(LoadRegistryScript(entry.registryScriptId), replacements);
}

} // namespace

void RegisterServer()
{
    // The classes work without their flags, so a failure here does not stop the registration.
    for (const std::wstring& key : CompatibilityKeys()) {
        RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"Compatibility Flags", REG_DWORD, &kNeverLoadInBrowser,
                        sizeof(kNeverLoadInBrowser));
    }
    for (const ClassEntry& entry : ClassTable())
        UpdateRegistry(entry, true);
    CheckHResult(RegisterTypeLib(LoadOwnTypeLibrary().Get(), ModulePath(ModuleInstance()).data(), nullptr));
}

void UnregisterServer()
{
    for (const std::wstring& key : CompatibilityKeys())
        RegDeleteKeyW(HKEY_LOCAL_MACHINE, key.c_str());
    for (const ClassEntry& entry : ClassTable())
        UpdateRegistry(entry, false);
    CheckHResult(UnRegisterTypeLib(LIBID_FOLVANELib, kMajorVersion, kMinorVersion, LOCALE_NEUTRAL, SYS_WIN64));
}

} // namespace folvane
