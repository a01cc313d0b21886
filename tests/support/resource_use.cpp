#include "support/resource_use.h"

#include <windows.h>

#include <algorithm>
#include <span>

namespace folvane::test {

namespace {

void DisableBstrCache()
{
    const FARPROC disable = GetProcAddress(GetModuleHandleW(L"oleaut32.dll"), "SetOaNoCache");
    reinterpret_cast<void (*)()>(disable)();
}

void AddBlocksOf(HANDLE heap, ResourceUse& use)
{
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
            ++use.heapBlocks;
            use.heapBytes += entry.cbData;
        }
    }
    HeapUnlock(heap);
}

/// Wine does not count handles, but it gives out the lowest free one, so a leak fills the start of the table.
size_t KernelHandleCount()
{
    constexpr uintptr_t kStep = 4;
    constexpr uintptr_t kProbed = 256;
    DWORD count = 0;
    if (GetProcessHandleCount(GetCurrentProcess(), &count) && count > 0)
        return count;
    for (uintptr_t index = 1; index <= kProbed; ++index) {
        DWORD flags;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(index * kStep), &flags) != 0;
    }
    return count;
}

} // namespace

/// Wine does not count GDI objects, but it takes the bare index of one as its handle.
size_t GdiObjectCount()
{
    size_t count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (count == 0) {
        for (uintptr_t index = 1; index <= MAXWORD; ++index)
            count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    }
    return count;
}

ResourceUse ResourceUse::Now()
{
    DisableBstrCache();
    ResourceUse use{.gdiObjects = GdiObjectCount(), .kernelHandles = KernelHandleCount()};
    HANDLE heaps[64];
    const size_t count = GetProcessHeaps(ARRAYSIZE(heaps), heaps);
    for (const HANDLE heap : std::span(heaps, std::min(count, std::size(heaps))))
        AddBlocksOf(heap, use);
    return use;
}

} // namespace folvane::test
