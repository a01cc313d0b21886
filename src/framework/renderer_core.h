#pragma once

#include "com/get.h"
#include "com/property.h"
#include "framework/event_helper.h"
#include "markup/markup.h"

namespace folvane {

/// The values of `IReportRenderBase`, stored as the host set them.
struct RenderProperties {
    LCID productLCID = LOCALE_USER_DEFAULT;
    LCID contentLCID = LOCALE_USER_DEFAULT;
    VARIANT_BOOL renderHTMLTag = VARIANT_FALSE;
    VARIANT_BOOL renderBodyTag = VARIANT_FALSE;
    VARIANT_BOOL enableDrilldown = VARIANT_TRUE;
    VARIANT_BOOL enableReportObjectLinks = VARIANT_TRUE;
    Bstr drilldownTarget;
    Bstr commandPrefix;
    Bstr commandSuffix;
    Bstr imagePrefix;
    Bstr imageSuffix;
    TavirelHtmlOutputSchema outputSchema = TavirelHtmlOutputSchema_Html40;
    int screenResolution = kDefaultResolution;
    ComPtr<ITavirelHTMLTextWriter> writer;
    ComPtr<ITavirelReportDeviceInfo> device;
};

/// What every renderer with `IReportRenderBase` is made of: properties, writer, device, events and the render
/// pipeline. `IReportRenderBaseImpl` puts the COM face on it; the classes that draw see only this side.
class RendererCore : public IRenderObjectEventHelperImpl {
public:
    /// Reading these costs nothing, so read them where they are used. The host may set any of them from a call that
    /// the render makes into its code; a view of the old value stays readable until the render ends (`RenderScope`).
    RenderProperties& Properties() noexcept { return m_properties; }
    LCID ProductLCID() const noexcept { return m_properties.productLCID; }
    LCID ContentLCID() const noexcept { return m_properties.contentLCID; }
    TavirelHtmlOutputSchema OutputSchema() const noexcept { return m_properties.outputSchema; }

    /// The host's writer, or one made and set up on first use. Later changes of the properties do not reach it.
    /// The host may replace or clear it from inside any call into its code, so a call into it goes through a
    /// reference of its own: take one for the calls of a container's objects, not one for each object.
    ComPtr<ITavirelHTMLTextWriter> Writer() { return &HeldWriter(); }
    /// The host's device, or on first use one for an unidentified browser; held for its calls as the writer is.
    ComPtr<ITavirelReportDeviceInfo> Device() { return &HeldDevice(); }
    BrowserType Browser(Position where = Position::current())
    {
        return Get(Device(), &ITavirelReportDeviceInfo::get_BrowserType, where);
    }

    /// Renderers keep no lock of their own and rely on their host to call each from one thread at a time.
    struct NoLock {};
    NoLock LockState() const noexcept { return {}; }

    /// Puts the host's `value` in the place of `field`; while a render runs, the old one stays until the outermost
    /// render ends.
    template <class Interface>
    HRESULT StoreObject(ComPtr<Interface>& field, Interface* value) noexcept
    {
        return Store(field, value);
    }

protected:
    /// The member itself, made first where there is none. Good only until the host's code runs next.
    ITavirelHTMLTextWriter& HeldWriter();
    ITavirelReportDeviceInfo& HeldDevice()
    {
        return m_properties.device ? *m_properties.device : CreateDefaultDevice();
    }

    HRESULT RunPipeline(IUnknown* content, BSTR* markup) noexcept;
    /// A host's object may keep an uncounted pointer to the renderer and use it while it is being released. A class
    /// that holds more of the host's objects lets go of them first in a `FinalRelease` of its own, then calls this.
    void FinalRelease() noexcept;

    // What a class adds to the pipeline.
    virtual Bstr AddOnScript() { return Bstr(L""); }
    virtual Bstr AddOnStyle(IUnknown& /*content*/) { return Bstr(L""); }
    virtual void RenderContent(IUnknown& /*content*/, Markup& /*out*/) {}
    virtual void RenderDebugInfo(IUnknown& /*content*/, Markup& /*out*/) {}

private:
    ITavirelReportDeviceInfo& CreateDefaultDevice();

    void RenderAll(IUnknown& content, Markup& out);
    void OnBeforeRender(Markup& out);
    void OfferAndWriteBlock(EventId event, const Bstr& ownBlock, Markup& out);
    void OnBeforeRenderContent(Markup& out);
    void FireAndClose(EventId event, const VARIANT_BOOL& isTagOpen, Markup& out);

    RenderProperties m_properties;
};

/// The renderer's device for the objects of one container, which ask it in turn: one reference for all of their
/// calls, taken at the first. A device that a sink sets meanwhile serves the next container.
class ContainerDevice {
public:
    explicit ContainerDevice(RendererCore& renderer) noexcept : m_renderer(renderer) {}

    ITavirelReportDeviceInfo& operator*()
    {
        if (!m_device) [[unlikely]]
            m_device = m_renderer.Device();
        return *m_device;
    }
    BrowserType Browser(Position where = Position::current())
    {
        return Get(**this, &ITavirelReportDeviceInfo::get_BrowserType, where);
    }

private:
    RendererCore& m_renderer;
    ComPtr<ITavirelReportDeviceInfo> m_device;
};

} // namespace folvane
