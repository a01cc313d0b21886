#include "content/report_mobile_renderer.h"

#include "layout/parts/chtml_renderer.h"
#include "layout/parts/wml_renderer.h"

namespace folvane {

HRESULT CReportMobileRenderer::get_CanRenderStyleLink(VARIANT_BOOL* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = VARIANT_TRUE;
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
