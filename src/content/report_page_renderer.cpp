#include "content/report_page_renderer.h"

#include "content/page_info.h"
#include "framework/object_events.h"
#include "layout/html32/page_renderer32.h"
#include "layout/page_renderer.h"

namespace folvane {

void CReportPageRenderer::RenderContent(IUnknown& content, Markup& out)
{
    const auto page = Query<IReportPageContent>(content);
    if (!page)
        return;
    NamedStep(L"RenderContent failed", LOCALE_NEUTRAL, [&] {
        const ScopedZoom zoom(out, Content().zoomFactor);
        Page()->pageNumber = GetOr(page, &IReportPageContent::get_PageNumber);
        m_pageInfo = MakeObject<COTVPageInfo>(*page);
        if (OutputSchema() == TavirelHtmlOutputSchema_Html40)
            RenderPositionedPage(content, *page, out);
        else if (OutputSchema() == TavirelHtmlOutputSchema_Html32)
            PageRenderer32(*this).Render(*page, out);
    });
}

/// Sinks see the page itself as the first and the last object.
void CReportPageRenderer::RenderPositionedPage(IUnknown& content, IReportPageContent& page, Markup& out)
{
    ObjectEvents events(*this);
    events.FireBeforeRenderObject(content, out);
    PageRenderer(*this).RenderPageBody(page, out);
    events.FireAfterRenderObject(content, out);
}

HRESULT CReportPageRenderer::ToZoomedPixels(long twips, long* pixels) noexcept
{
    if (!pixels)
        return E_INVALIDARG;
    // A host's writer may replace or clear itself, or let go of the host's last reference to the renderer, from
    // inside any of its calls.
    const SelfReference self(static_cast<IReportPageRenderer*>(this));
    const ComPtr<ITavirelHTMLTextWriter> writer = Properties().writer;
    if (!Query<ITavirelHTMLTextWriterPort>(writer))
        return E_FAIL;
    return ComBoundary(ProductLCID(),
                       [&] { *pixels = Markup(*writer).TwipsToPixels(TruncateToInt(twips * Content().zoomFactor)); });
}

} // namespace folvane
