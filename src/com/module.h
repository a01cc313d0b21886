#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>

namespace folvane {

/// The image that this code was linked into.
HINSTANCE ModuleInstance() noexcept;

/// The full path of a loaded module; empty when the system does not give it.
std::wstring ModulePath(HINSTANCE module);

/// Counts what keeps the library loaded, and holds the localized resources for as long.
class CResComModule {
public:
    struct ResourceHooks {
        void (*LoadResources)();
        void (*UnloadResources)() noexcept;
    };

    void SetResourceHooks(ResourceHooks hooks) noexcept { m_hooks = hooks; }

    /// The first lock loads the resources.
    long Lock() noexcept;
    long Unlock() noexcept { return --m_lockCount; }

    /// Asked by COM before it unloads the library, so at zero the resources are released.
    long GetLockCount() noexcept;

private:
    std::atomic<long> m_lockCount = 0;
    std::atomic<bool> m_resourcesLoaded = false;
    std::mutex m_mutex;
    ResourceHooks m_hooks = {};
};

CResComModule& Module() noexcept;

/// Keeps the library loaded for its lifetime.
class ModuleLock {
public:
    ModuleLock() noexcept { Module().Lock(); }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
    ~ModuleLock() { Module().Unlock(); }
};

} // namespace folvane
