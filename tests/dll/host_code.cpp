#include "dll/host_code.h"

#include <cstdlib>
#include <cstring>

namespace folvane::test {

std::string RenderThrough(HostsReference& renderer, IUnknown* content)
{
    IDispatch* const object = renderer.Get();
    DISPID render = DISPID_UNKNOWN;
    CheckHResult(object->GetIDsOfNames(IID_NULL, Bstr(L"Render").Address(), 1, 0, &render));
    Variant argument;
    argument.vt = VT_UNKNOWN;
    argument.punkVal = ComPtr(content).Detach();
    DISPPARAMS parameters{.rgvarg = &argument, .cArgs = 1};
    Variant markup;
    CheckHResult(object->Invoke(render, IID_NULL, 0, DISPATCH_METHOD, &parameters, &markup, nullptr, nullptr));
    return markup.vt == VT_BSTR ? Comparable(markup.bstrVal) : "not a text";
}

HRESULT CanUnloadNow()
{
    return static_cast<HRESULT>(GetProcAddress(GetModuleHandleW(L"folvane.dll"), "DllCanUnloadNow")());
}

DWORD Advise(IUnknown& renderer, IUnknown& sink)
{
    ComPtr<IConnectionPoint> point;
    CheckHResult(Require<IConnectionPointContainer>(&renderer)->FindConnectionPoint(DIID__IFolvaneEvents, point.Put()));
    DWORD cookie = 0;
    CheckHResult(point->Advise(&sink, &cookie));
    return cookie;
}

RefilledHeap::RefilledHeap()
{
    // Every size that an object of the library and the lists it owns may have, a few blocks of each.
    constexpr size_t kStep = 16;
    constexpr size_t kLargest = 4096;
    constexpr size_t kBlocksOfASize = 8;
    m_blocks.reserve(kLargest / kStep * kBlocksOfASize);
    for (size_t size = kStep; size <= kLargest; size += kStep) {
        for (size_t block = 0; block < kBlocksOfASize; ++block) {
            void* const memory = std::malloc(size);
            if (!memory)
                return;
            // Read as a pointer, this is no address at all.
            std::memset(memory, 0xFE, size);
            m_blocks.push_back(memory);
        }
    }
}

RefilledHeap::~RefilledHeap()
{
    for (void* const memory : m_blocks)
        std::free(memory);
}

} // namespace folvane::test
