// A sink of the renderers' events that needs only the generated header folvane.h: a host copies this file, derives
// its own sink from EventSink and connects it with Connect. The library calls Invoke synchronously, on the thread
// that renders, during Render.

#pragma once

#include <folvane.h>

#include <stdexcept>

class EventSink : public _IFolvaneEvents {
public:
    EventSink() = default;
    EventSink(const EventSink&) = delete;
    EventSink& operator=(const EventSink&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDispatch) && !IsEqualIID(iid, DIID__IFolvaneEvents))
            return E_NOINTERFACE;
        *object = static_cast<_IFolvaneEvents*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = InterlockedDecrement(&m_references);
        if (!left)
            delete this;
        return left;
    }

    // The library tells the events apart by their dispatch identifiers and asks for no type information.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        if (!arguments)
            return E_POINTER;
        // The library ignores what a sink answers; an exception must not reach it.
        try {
            OnEvent(event, *arguments);
            return S_OK;
        } catch (...) {
            return E_FAIL;
        }
    }

    /// Connects the sink to the events of `renderer`, which holds a reference to it until Disconnect or its own end.
    HRESULT Connect(IUnknown* renderer)
    {
        IConnectionPoint* point = nullptr;
        HRESULT result = FindEvents(renderer, &point);
        if (SUCCEEDED(result)) {
            result = point->Advise(static_cast<_IFolvaneEvents*>(this), &m_cookie);
            point->Release();
        }
        return result;
    }

    HRESULT Disconnect(IUnknown* renderer)
    {
        IConnectionPoint* point = nullptr;
        HRESULT result = FindEvents(renderer, &point);
        if (SUCCEEDED(result)) {
            result = point->Unadvise(m_cookie);
            point->Release();
        }
        return result;
    }

protected:
    virtual ~EventSink() = default;

    /// The events and their identifiers are those of _IFolvaneEvents in folvane.h: 101 for BeforeRender to 117 for
    /// AfterRenderViewItem.
    virtual void OnEvent(DISPID event, DISPPARAMS& arguments) = 0;

    /// An event's argument, counted from 0 in the order of its declaration: DISPPARAMS holds them last one first.
    static VARIANT& Argument(DISPPARAMS& arguments, UINT index)
    {
        if (index >= arguments.cArgs)
            throw std::out_of_range("The event has fewer arguments");
        return arguments.rgvarg[arguments.cArgs - 1 - index];
    }

    /// Sets an [out] text. All sinks share it, so this frees what an earlier sink set; the library frees the last.
    static void SetText(VARIANT& argument, const wchar_t* text)
    {
        if (argument.vt == (VT_BYREF | VT_BSTR) && argument.pbstrVal)
            SysReAllocString(argument.pbstrVal, text);
    }

private:
    static HRESULT FindEvents(IUnknown* renderer, IConnectionPoint** point)
    {
        IConnectionPointContainer* container = nullptr;
        HRESULT result = renderer->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container));
        if (SUCCEEDED(result)) {
            result = container->FindConnectionPoint(DIID__IFolvaneEvents, point);
            container->Release();
        }
        return result;
    }

    // Made with new, a sink starts with one reference, its maker's.
    LONG m_references = 1;
    DWORD m_cookie = 0;
};
