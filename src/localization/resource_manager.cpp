/*
 * Keeps resource libraries loaded per locale behind one mutex and loads strings from the best
 * match. Requests go from the locale's library to the user interface's and end at the owner
 * module.
 */
#include "localization/resource_manager.h"

#include "com/module.h"

namespace folvane {

void CResourceDLLManager::LoadResources(LCID userInterfaceLocale)
{
    // Loaded before the lock is taken, so lookups on other threads do not wait for the disk.
    Library library = LoadResourceDll(m_owner, userInterfaceLocale);
    const std::scoped_lock guard(m_mutex);
    m_userInterfaceLibrary = std::move(library);
}

void CResourceDLLManager::UnloadResources() noexcept
{
    const std::scoped_lock guard(m_mutex);
    m_userInterfaceLibrary.reset();
}

HMODULE CResourceDLLManager::FindResourceLibrary(LCID locale)
{
    const std::scoped_lock guard(m_mutex);
    if (locale == LOCALE_USER_DEFAULT)
        return m_userInterfaceLibrary.get();
    auto entry = m_cache.find(locale);
    if (entry == m_cache.end())
        entry = m_cache.emplace(locale, LoadResourceDll(m_owner, locale)).first;
    return entry->second.get();
}

HMODULE CResourceDLLManager::GetResourceModule(LCID locale)
{
    // FindResourceLibrary locks the non-recursive mutex itself, so this method must not hold it.
    for (const LCID candidate : {locale, LCID{LOCALE_USER_DEFAULT}}) {
        if (const HMODULE library = FindResourceLibrary(candidate))
            return library;
    }
    return m_owner;
}

CResourceDLLManager& ResourceManager() noexcept
{
    static CResourceDLLManager manager(ModuleInstance());
    return manager;
}

int LoadResourceString(LCID locale, UINT id, wchar_t* buffer, int capacity)
{
    // A capacity of 0 would make LoadStringW write a pointer into the buffer instead of text.
    return capacity > 0 ? LoadStringW(ResourceManager().GetResourceModule(locale), id, buffer, capacity) : 0;
}

void LoadResourceStringBstr(LCID locale, UINT id, Bstr& text)
{
    wchar_t buffer[512];
    if (LoadResourceString(locale, id, buffer, ARRAYSIZE(buffer)) > 0)
        text = Bstr(buffer);
}

} // namespace folvane
