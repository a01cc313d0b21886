#include "com/module.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace folvane {

HINSTANCE ModuleInstance() noexcept
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring ModulePath(HINSTANCE module)
{
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        std::wstring path(capacity, L'\0');
        path.resize(GetModuleFileNameW(module, path.data(), capacity));
        if (path.size() < capacity)
            return path;
    }
}

long CResComModule::Lock() noexcept
{
    const long count = ++m_lockCount;
    if (m_resourcesLoaded)
        return count;

    const std::scoped_lock guard(m_mutex);
    if (!m_resourcesLoaded && m_hooks.LoadResources) {
        try {
            m_hooks.LoadResources();
        } catch (...) {
            // The built-in English texts serve.
        }
        m_resourcesLoaded = true;
    }
    return count;
}

long CResComModule::GetLockCount() noexcept
{
    if (const long count = m_lockCount)
        return count;

    // The flag goes down before the count is read again: a lock taken meanwhile is then either seen here, or
    // sees the flag down and waits for the mutex. It never runs on with resources that are being released.
    const std::scoped_lock guard(m_mutex);
    const bool loaded = m_resourcesLoaded.exchange(false);
    const long count = m_lockCount;
    if (count != 0)
        m_resourcesLoaded = loaded;
    else if (loaded)
        m_hooks.UnloadResources();
    return count;
}

CResComModule& Module() noexcept
{
    static CResComModule module;
    return module;
}

} // namespace folvane
