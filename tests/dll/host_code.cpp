/*
 * Plays a host that holds one reference to a library object and may drop it in mid-call.
 * RenderThrough calls the object through dispatch without adding a reference, Advise leaves a sink
 * connected, and CanUnloadNow asks the library whether anything of it is still alive. TakenBack
 * occupies and fills freed heap blocks until it is destroyed, so it has to be built after the
 * object is freed and before the call goes on.
 */
#include "dll/host_code.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace folvane::test {

std::string TestNameOf(std::string_view name)
{
    std::string joined;
    bool upper = true;
    for (const char letter : name) {
        if (std::isalnum(static_cast<unsigned char>(letter))) {
            joined += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
            upper = false;
        } else {
            // An apostrophe is dropped without starting a new word; other separators make the next
            // letter a capital, so "HTML 4.0 page" becomes "HTML40Page".
            upper = letter != '\'';
        }
    }
    return joined;
}

std::string RenderThrough(HostsReference& renderer, IUnknown* content)
{
    // A plain pointer, because a reference held here would keep the object alive after the host's
    // code clears `renderer` during Invoke.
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

namespace {

constexpr size_t kStep = 16;

} // namespace

TakenBack::TakenBack()
{
    // Every size that an object of the library and the lists it owns may have.
    constexpr size_t kLargest = 4096;
    Take(kStep, kLargest);
}

TakenBack::TakenBack(size_t size)
{
    constexpr size_t kNearby = 64;
    // A size of 200 takes blocks of 136 to 264 bytes. For 64 or less the subtraction would give
    // zero or wrap around, so the sizes start at 16.
    Take(size > kNearby ? size - kNearby : kStep, size + kNearby);
}

void TakenBack::Take(size_t smallest, size_t largest)
{
    constexpr int kEach = 8;
    const HANDLE heap = GetProcessHeap();
    // A pointer made of these bytes is not canonical, so a call through a freed object's table ends the program.
    constexpr int kFilling = 0xA5;
    for (size_t bytes = smallest; bytes <= largest; bytes += kStep) {
        for (int block = 0; block < kEach; ++block) {
            if (void* taken = std::malloc(bytes))
                m_blocks.push_back({std::memset(taken, kFilling, bytes), bytes, false});
            if (void* taken = HeapAlloc(heap, 0, bytes))
                m_blocks.push_back({std::memset(taken, kFilling, bytes), bytes, true});
        }
    }
}

TakenBack::~TakenBack()
{
    for (const Block& block : m_blocks) {
        // A block must go back to the heap it came from.
        if (block.fromProcessHeap)
            HeapFree(GetProcessHeap(), 0, block.address);
        else
            std::free(block.address);
    }
}

bool TakenBack::Holds(const void* address) const noexcept
{
    const auto* byte = static_cast<const char*>(address);
    return std::ranges::any_of(m_blocks, [byte](const Block& block) {
        const auto* start = static_cast<const char*>(block.address);
        return byte >= start && byte < start + block.size;
    });
}

} // namespace folvane::test
