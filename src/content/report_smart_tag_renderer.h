#pragma once

#include "framework/parts_renderer_impl.h"

namespace folvane {

/// Writes a set of report parts for a smart-tag client. The four layout flags are stored and have no effect.
class CReportSmartTagRenderer : public IReportPartsRendererImpl<IReportSmartTagRenderer>,
                                public SupportsErrorInfo<IReportPartsRenderer> {
public:
    using InterfaceMap =
        Interfaces<IReportSmartTagRenderer, IReportPartsRenderer, IReportContentRenderer, IReportRenderBase,
                   IRenderObjectEventHelper, IConnectionPointContainer, ISupportErrorInfo>;

    CReportSmartTagRenderer() : IReportPartsRendererImpl(ContentRole::SmartTag) { AcceptSinks(); }

private:
    void RenderContent(IUnknown& content, Markup& out) override;
};

} // namespace folvane
