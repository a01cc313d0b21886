#pragma once

// What the tests of a host's code that lets go of the library's objects, or changes them, from inside a call share.

#include "framework/dispatch_sink.h"
#include "support/crash_report.h"
#include "support/support.h"

#include <functional>

namespace folvane::test {

/// The host's only reference to one of the library's objects.
using HostsReference = ComPtr<IDispatch>;

/// Calls `Render` through dispatch, as a script does, with no reference but the host's.
std::string RenderThrough(HostsReference& renderer, IUnknown* content);

/// What the registered library's `DllCanUnloadNow` answers: S_OK once none of its objects is alive.
HRESULT CanUnloadNow();

/// Connects `sink` to the renderer's events and keeps neither the connection point nor the cookie, so that the
/// renderer holds the sink and nothing holds the renderer. Gives the cookie.
DWORD Advise(IUnknown& renderer, IUnknown& sink);

/// Hears every event; on the first one it runs `letGo`, when it was given one.
class LettingGoSink : public DispatchSink {
public:
    LettingGoSink(std::vector<EventId>& heard, std::function<void()> letGo) : m_heard(heard), m_letGo(std::move(letGo))
    {
    }

private:
    HRESULT OnEvent(const Event& event) override
    {
        m_heard.push_back(event.id);
        if (m_letGo)
            std::exchange(m_letGo, nullptr)();
        return S_OK;
    }

    std::vector<EventId>& m_heard;
    std::function<void()> m_letGo;
};

/// Takes back the heap blocks that were freed last and fills them, as the host's next allocations would, so that a
/// call that goes on in a freed object of the library reads the filling: blocks near `size` where the object's size
/// is known, else of every size up to a few pages. They are freed again when this ends.
class [[nodiscard]] TakenBack {
public:
    TakenBack();
    explicit TakenBack(size_t size);
    TakenBack(const TakenBack&) = delete;
    TakenBack& operator=(const TakenBack&) = delete;
    ~TakenBack();

    /// Whether one of the blocks holds the address, which was inside the freed object.
    bool Holds(const void* address) const noexcept;

private:
    struct Block {
        void* address;
        size_t size;
        bool fromProcessHeap;
    };

    /// A few blocks of each size from `smallest` to `largest`, from the C library's heap and the process heap.
    void Take(size_t smallest, size_t largest);

    std::vector<Block> m_blocks;
};

} // namespace folvane::test
