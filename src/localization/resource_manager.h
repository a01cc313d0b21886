#pragma once

#include "com/bstr.h"
#include "localization/resource_library.h"

#include <map>
#include <mutex>

namespace folvane {

/// The resource libraries of one module: the user interface's while the module is in use, and those of other
/// locales from their first use to the end. A locale without one is looked for only once.
class CResourceDLLManager {
public:
    explicit CResourceDLLManager(HINSTANCE owner) noexcept : m_owner(owner) {}

    void LoadResources(LCID userInterfaceLocale);
    void UnloadResources() noexcept;

    /// The locale's own library, or null. LOCALE_USER_DEFAULT stands for the user interface's locale.
    HMODULE FindResourceLibrary(LCID locale);

    /// The locale's own library, else the user interface's, else the module itself.
    HMODULE GetResourceModule(LCID locale);

private:
    const HINSTANCE m_owner;
    std::mutex m_mutex;
    Library m_userInterfaceLibrary;
    std::map<LCID, Library> m_cache;
};

/// The manager of this library.
CResourceDLLManager& ResourceManager() noexcept;

/// Copies a text of `GetResourceModule` and returns its length, 0 when there is none.
int LoadResourceString(LCID locale, UINT id, wchar_t* buffer, int capacity);

/// Leaves `text` as it is when there is no such text.
void LoadResourceStringBstr(LCID locale, UINT id, Bstr& text);

} // namespace folvane
