#pragma once

// What the tests of a host's code that lets go of the library's objects, or changes them, from inside a call share.

#include "framework/dispatch_sink.h"
#include "styles/style_sheet_manager.h"
#include "support/crash_report.h"
#include "support/host_objects.h"
#include "support/support.h"

#include <functional>

namespace folvane::test {

/// The host's only reference to one of the library's objects.
using HostsReference = ComPtr<IDispatch>;

/// A case's name as a test's: "page renderer's Device" becomes "PageRenderersDevice".
std::string TestNameOf(std::string_view name);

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

/// A host's sink: it hears every event and does nothing with it.
class HostsSink : public IDispatch, public CallCounter {
public:
    struct InterfaceMap {
        using DefaultInterface = IDispatch;
        static void* Find(HostsSink* sink, REFIID iid) noexcept
        {
            return iid == __uuidof(IDispatch) || iid == DIID__IFolvaneEvents ||
                           iid == __uuidof(_IStyleSheetManagerEvents)
                       ? static_cast<IDispatch*>(sink)
                       : nullptr;
        }
    };

    HRESULT GetTypeInfoCount(UINT* count) noexcept override { return Call() ? (*count = 0, S_OK) : E_FAIL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return Call() ? E_NOTIMPL : E_FAIL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override
    {
        return Call() ? E_NOTIMPL : E_FAIL;
    }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) noexcept override
    {
        return Call() ? S_OK : E_FAIL;
    }
};

/// A host's object handed where a text or a number is wanted: its default value is "1".
class HostsValue : public HostsSink {
public:
    struct InterfaceMap {
        using DefaultInterface = IDispatch;
        static void* Find(HostsValue* value, REFIID iid) noexcept
        {
            return iid == __uuidof(IDispatch) ? static_cast<IDispatch*>(value) : nullptr;
        }
    };

    HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                   UINT*) noexcept override
    {
        if (!Call())
            return E_FAIL;
        if (member != DISPID_VALUE || !(flags & DISPATCH_PROPERTYGET) || !result)
            return DISP_E_MEMBERNOTFOUND;
        result->vt = VT_BSTR;
        result->bstrVal = SysAllocString(L"1");
        return S_OK;
    }
};

/// A host's style sheet manager, built on the library's but not passing for it.
class HostsStyleSheetManager : public CStyleSheetManager, public CallCounter {
public:
    using InterfaceMap = Interfaces<IStyleSheetManager>;

    HRESULT getFontColorManager(IOTVFontColorManager** out) noexcept override
    {
        return Call() ? CStyleSheetManager::getFontColorManager(out) : RPC_E_DISCONNECTED;
    }
    HRESULT getAdornmentManager(IOTVAdornmentManager** out) noexcept override
    {
        return Call() ? CStyleSheetManager::getAdornmentManager(out) : RPC_E_DISCONNECTED;
    }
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
