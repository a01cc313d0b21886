/*
 * Passes a part set to `SmartTagRenderer` without applying a zoom; content of another kind writes
 * nothing.
 */
#include "content/report_smart_tag_renderer.h"

#include "layout/parts/smart_tag_renderer.h"

namespace folvane {

void CReportSmartTagRenderer::RenderContent(IUnknown& content, Markup& out)
{
    if (const auto partSet = Query<IReportPageContent>(content))
        SmartTagRenderer(*this, Parts()).Render(*partSet, out);
}

} // namespace folvane
