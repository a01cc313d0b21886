#include "content/report_mobile_renderer.h"

#include "layout/parts/chtml_renderer.h"
#include "layout/parts/wml_renderer.h"

namespace folvane {

HRESULT CReportMobileRenderer::get_CanRenderStyleLink(VARIANT_BOOL* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = VARIANT_TRUE;
    // A host's device may let go of the host's last reference to the renderer from inside its answer.
    const SelfReference self(static_cast<IReportMobileRenderer*>(this));
    return ComBoundary(ProductLCID(), [&] { *out = ToVariantBool(IsWmlClient()); });
}

void CReportMobileRenderer::RenderContent(IUnknown& content, Markup& out)
{
    const auto partSet = Query<IReportPageContent>(content);
    if (!partSet)
        return;
    if (IsWmlClient())
        WMLRenderer(*this, Parts()).Render(*partSet, out);
    else
        CHtmlRenderer(*this, Parts()).Render(*partSet, out);
}

} // namespace folvane
