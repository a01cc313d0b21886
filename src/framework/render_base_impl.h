#pragma once

#include "com/dual.h"
#include "com/object.h"
#include "com/property.h"
#include "framework/renderer_core.h"

namespace folvane {

/// Implements the `IReportRenderBase` members of `Interface`. A class that writes its markup without the
/// pipeline overrides `Render`.
template <class Interface, class Core = RendererCore>
class IReportRenderBaseImpl : public Dual<Interface>, public Core {
public:
    using Core::Core;
    using Core::Properties;

    HRESULT Render(IUnknown* content, BSTR* markup) noexcept override { return this->RunPipeline(content, markup); }

    FOLVANE_PROPERTY(OutputSchema, TavirelHtmlOutputSchema, Properties().outputSchema)
    FOLVANE_PROPERTY(DrilldownTarget, BSTR, Properties().drilldownTarget)
    FOLVANE_PROPERTY(CommandPrefix, BSTR, Properties().commandPrefix)
    FOLVANE_PROPERTY(CommandSuffix, BSTR, Properties().commandSuffix)
    FOLVANE_PROPERTY(ImagePrefix, BSTR, Properties().imagePrefix)
    FOLVANE_PROPERTY(ImageSuffix, BSTR, Properties().imageSuffix)
    FOLVANE_PROPERTY(EnableDrilldown, VARIANT_BOOL, Properties().enableDrilldown)
    FOLVANE_PROPERTY(EnableReportObjectLinks, VARIANT_BOOL, Properties().enableReportObjectLinks)
    FOLVANE_PROPERTY(RenderHTMLTag, VARIANT_BOOL, Properties().renderHTMLTag)
    FOLVANE_PROPERTY(RenderBodyTag, VARIANT_BOOL, Properties().renderBodyTag)
    FOLVANE_PROPERTY(ProductLCID, ULONG, Properties().productLCID)
    FOLVANE_PROPERTY(ContentLCID, ULONG, Properties().contentLCID)
    FOLVANE_PROPERTY(ScreenResolution, int, Properties().screenResolution)

    HRESULT put_HTMLTextWriter(ITavirelHTMLTextWriter* writer) noexcept override
    {
        return Store(Properties().writer, writer);
    }
    HRESULT get_HTMLTextWriter(ITavirelHTMLTextWriter** out) noexcept override
    {
        return ComputeOut(this->ProductLCID(), out, [&] { return ComPtr(&this->Writer()); });
    }

    HRESULT put_Device(ITavirelReportDeviceInfo* device) noexcept override
    {
        return Store(Properties().device, device);
    }
    HRESULT get_Device(ITavirelReportDeviceInfo** out) noexcept override
    {
        if (out)
            *out = nullptr;
        return ComBoundary(this->ProductLCID(), [&] { return CopyOut(ComPtr(&this->Device()), out); });
    }
};

} // namespace folvane
