/*
 * Declares the HTML renderer for report parts, which accepts event sinks and takes its properties
 * and render sequence from the shared parts base. It adds just the step that writes the content.
 */
#pragma once

#include "framework/parts_renderer_impl.h"

namespace folvane {

/// Writes a set of report parts as an HTML table.
class CReportPartsRenderer : public IReportPartsRendererImpl<IReportPartsRenderer>,
                             public SupportsErrorInfo<IReportPartsRenderer> {
public:
    using InterfaceMap = Interfaces<IReportPartsRenderer, IReportContentRenderer, IReportRenderBase,
                                    IRenderObjectEventHelper, IConnectionPointContainer, ISupportErrorInfo>;

    CReportPartsRenderer() : IReportPartsRendererImpl(ContentRole::Parts) { AcceptSinks(); }

private:
    void RenderContent(IUnknown& content, Markup& out) override;
};

} // namespace folvane
