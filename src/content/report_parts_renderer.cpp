/*
 * Hands a part set to `PartsRenderer` with the zoom factor applied to the output meanwhile;
 * content without `IReportPageContent` adds no markup and raises nothing.
 */
#include "content/report_parts_renderer.h"

#include "layout/parts/parts_renderer.h"

namespace folvane {

void CReportPartsRenderer::RenderContent(IUnknown& content, Markup& out)
{
    const auto partSet = Query<IReportPageContent>(content);
    if (!partSet)
        return;
    const ScopedZoom zoom(out, Content().zoomFactor);
    NamedStep(L"RenderContent failed", ProductLCID(), [&] { PartsRenderer(*this, Parts()).Render(*partSet, out); });
}

} // namespace folvane
