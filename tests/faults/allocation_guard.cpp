#include "faults/allocation_guard.h"

#include <new>

// The entries of this program's import table, through which all its calls of these functions go.
extern "C" {
extern void* (*g_importedMalloc)(size_t) asm("__imp_malloc");
extern BSTR (*g_importedAllocString)(const OLECHAR*) asm("__imp_SysAllocString");
extern BSTR (*g_importedAllocStringLen)(const OLECHAR*, UINT) asm("__imp_SysAllocStringLen");
}

namespace folvane::test {

namespace {

/// Makes the entry writable and gives the system's function.
template <class Function>
Function Unlock(Function& entry)
{
    DWORD previous;
    VirtualProtect(&entry, sizeof entry, PAGE_READWRITE, &previous);
    return entry;
}

const auto kSystemMalloc = Unlock(g_importedMalloc);
const auto kSystemAllocString = Unlock(g_importedAllocString);
const auto kSystemAllocStringLen = Unlock(g_importedAllocStringLen);

AllocationGuard* g_guard = nullptr;

/// The C++ runtime has a reserve for throwing without memory, but the first use of that reserve itself allocates.
bool PrepareRuntime()
{
    g_importedMalloc = [](size_t) -> void* {
        g_importedMalloc = kSystemMalloc;
        return nullptr;
    };
    try {
        throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
        return true;
    }
}

} // namespace

AllocationGuard::AllocationGuard(Refused refused) : m_refused(refused)
{
    [[maybe_unused]] static const bool isPrepared = PrepareRuntime();
    g_guard = this;
    g_importedMalloc = Malloc;
    g_importedAllocString = AllocString;
    g_importedAllocStringLen = AllocStringLen;
}

AllocationGuard::~AllocationGuard()
{
    g_importedMalloc = kSystemMalloc;
    g_importedAllocString = kSystemAllocString;
    g_importedAllocStringLen = kSystemAllocStringLen;
    g_guard = nullptr;
}

void* AllocationGuard::Malloc(size_t size)
{
    return g_guard->Grants(g_guard->m_blocks) ? kSystemMalloc(size) : nullptr;
}

BSTR AllocationGuard::AllocString(const OLECHAR* text)
{
    return text && g_guard->Grants(g_guard->m_bstrs) ? kSystemAllocString(text) : nullptr;
}

BSTR AllocationGuard::AllocStringLen(const OLECHAR* text, UINT length)
{
    return g_guard->Grants(g_guard->m_bstrs) ? kSystemAllocStringLen(text, length) : nullptr;
}

bool AllocationGuard::Grants(size_t& count)
{
    if (sample::EngineWork::IsUnderWay())
        return true;
    ++count;
    return Total() < m_refused.first || Total() > m_refused.last;
}

} // namespace folvane::test
