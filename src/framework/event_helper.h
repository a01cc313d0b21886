#pragma once

#include "com/object.h"
#include "com/property.h"
#include "framework/event_proxy.h"

/// How the plain classes that draw a page reach the sinks of the renderer that drives them. It is not in the
/// type library, but sinks are handed it as `ObjectRenderer`, so its identifier and order are fixed.
struct IRenderObjectEventHelper : IUnknown {
    virtual HRESULT HasEventSinks(bool* hasSinks) = 0;
    virtual HRESULT FireBeforeRenderObject(IBeforeRenderObjectEventProperties* context) = 0;
    virtual HRESULT FireAfterRenderObject(IAfterRenderObjectEventProperties* context) = 0;
    virtual HRESULT FireBeforeRenderObjectTag(IBeforeRenderObjectTagEventProperties* context) = 0;
    virtual HRESULT FireAfterRenderObjectTag(ITavirelHTMLTextWriter* writer) = 0;
    virtual HRESULT FireBeforeCloseReportObjectTag(ITavirelHTMLTextWriter* writer) = 0;
    virtual HRESULT FireBeforeRenderDetailTag(IRenderDetailTagEventProperties* context) = 0;
    virtual HRESULT FireAfterRenderDetailTag(IRenderDetailTagEventProperties* context) = 0;
    virtual HRESULT FireBeforeRenderDrilldown(BSTR* value) = 0;
    virtual HRESULT FireBeforeRenderReportPartBookmark(IRenderReportPartBookmarkEventProperties* context) = 0;
};
__CRT_UUID_DECL(IRenderObjectEventHelper, 0xFD61FA3B, 0x3D0F, 0x455A, 0xBD, 0x9C, 0x79, 0x05, 0x57, 0xE6, 0x2D, 0xA3)

namespace folvane {

/// The events of a renderer. Hosts can connect only where the class calls `AcceptSinks`.
class IRenderObjectEventHelperImpl : public IRenderObjectEventHelper, public ConnectionPointContainer {
public:
    // Both bases declare these; declaring them again makes calls unambiguous.
    HRESULT QueryInterface(REFIID iid, void** out) noexcept override = 0;
    ULONG AddRef() noexcept override = 0;
    ULONG Release() noexcept override = 0;

    CProxy_IFolvaneEvents& Events() noexcept { return m_events; }

    HRESULT HasEventSinks(bool* hasSinks) noexcept final
    {
        return hasSinks ? Store(*hasSinks, m_events.HasSinks()) : E_POINTER;
    }
    HRESULT FireBeforeRenderObject(IBeforeRenderObjectEventProperties* context) noexcept final
    {
        return Fire(EventId::BeforeRenderObject, context);
    }
    HRESULT FireAfterRenderObject(IAfterRenderObjectEventProperties* context) noexcept final
    {
        return Fire(EventId::AfterRenderObject, context);
    }
    HRESULT FireBeforeRenderObjectTag(IBeforeRenderObjectTagEventProperties* context) noexcept final
    {
        return Fire(EventId::BeforeRenderObjectTag, context);
    }
    HRESULT FireAfterRenderObjectTag(ITavirelHTMLTextWriter* writer) noexcept final
    {
        return Fire(EventId::AfterRenderObjectTag, writer);
    }
    HRESULT FireBeforeCloseReportObjectTag(ITavirelHTMLTextWriter* writer) noexcept final
    {
        return Fire(EventId::BeforeCloseReportObjectTag, writer);
    }
    HRESULT FireBeforeRenderDetailTag(IRenderDetailTagEventProperties* context) noexcept final
    {
        return Fire(EventId::BeforeRenderDetailTag, context);
    }
    HRESULT FireAfterRenderDetailTag(IRenderDetailTagEventProperties* context) noexcept final
    {
        return Fire(EventId::AfterRenderDetailTag, context);
    }
    HRESULT FireBeforeRenderDrilldown(BSTR* value) noexcept final
    {
        return Fire(EventId::BeforeRenderDrilldown, value);
    }
    HRESULT FireBeforeRenderReportPartBookmark(IRenderReportPartBookmarkEventProperties* context) noexcept final
    {
        return Fire(EventId::BeforeRenderReportPartBookmark, context);
    }

protected:
    void AcceptSinks() noexcept { OfferConnectionPoint(m_events.Point()); }

private:
    /// A pointer is passed on without a copy, so nothing here can throw. A host that holds only the helper may let
    /// go of it in a sink, and the sinks after it are still called.
    template <class Argument>
    HRESULT Fire(EventId event, Argument* argument) noexcept
    {
        const SelfReference self(static_cast<IRenderObjectEventHelper*>(this));
        m_events.Fire(event, argument);
        return S_OK;
    }

    CProxy_IFolvaneEvents m_events{*this};
};

} // namespace folvane
