#pragma once

#include "framework/parts_renderer_impl.h"

namespace folvane {

/// Writes a set of report parts as WML or compact HTML. The device chooses the layout and the output schema the
/// markup of the objects, so a host sets both. It accepts no event sinks.
class CReportMobileRenderer : public IReportPartsRendererImpl<IReportMobileRenderer>,
                              public SupportsErrorInfo<IReportMobileRenderer> {
public:
    using InterfaceMap =
        Interfaces<IReportMobileRenderer, IReportPartsRenderer, IReportContentRenderer, IReportRenderBase,
                   IRenderObjectEventHelper, IConnectionPointContainer, ISupportErrorInfo>;

    CReportMobileRenderer() : IReportPartsRendererImpl(ContentRole::Mobile) {}

    HRESULT get_CanRenderStyleLink(VARIANT_BOOL* out) noexcept override;

private:
    void RenderContent(IUnknown& content, Markup& out) override;
    bool IsWmlClient() { return Get(Device(), &ITavirelReportDeviceInfo::get_IsWMLClient); }
};

} // namespace folvane
