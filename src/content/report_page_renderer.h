/*
 * Keeps what a host sets for one page and answers with what rendering it yields. `RenderContent`
 * stores the page number and the page information, then chooses the layout by the output schema;
 * under a schema other than HTML 4.0 or 3.2 it stores both but writes no page. The two pixel sizes
 * are computed on request from the stored sizes and the zoom factor, so they need no render first.
 */
#pragma once

#include "framework/content_renderer_impl.h"

#include <engine.h>

namespace folvane {

/// Turns one page of a report into markup.
class CReportPageRenderer : public IReportContentRendererImpl<IReportPageRenderer>,
                            public SupportsErrorInfo<IReportPageRenderer, IReportContentRenderer, IReportRenderBase> {
public:
    using InterfaceMap = Interfaces<IReportPageRenderer, IReportContentRenderer, IReportRenderBase,
                                    IRenderObjectEventHelper, IConnectionPointContainer, ISupportErrorInfo>;

    CReportPageRenderer() : IReportContentRendererImpl(ContentRole::Page) { AcceptSinks(); }

    FOLVANE_EXACT_FLAG_PROPERTY(NeedRenderPageSection, Page()->needRenderPageSection)
    FOLVANE_PROPERTY(PageXOffset, long, Page()->pageXOffset, E_INVALIDARG)
    FOLVANE_PROPERTY(PageYOffset, long, Page()->pageYOffset, E_INVALIDARG)
    FOLVANE_PROPERTY(HtmlPageHeight, long, Page()->htmlPageHeight, E_INVALIDARG)
    FOLVANE_PROPERTY(HtmlPageWidth, long, Page()->htmlPageWidth, E_INVALIDARG)
    FOLVANE_PROPERTY(ShowAllPageIds, VARIANT_BOOL, Page()->showAllPageIds, E_INVALIDARG)
    FOLVANE_PROPERTY(IsForReportPart, VARIANT_BOOL, Page()->isForReportPart, E_INVALIDARG)
    FOLVANE_PROPERTY(DataContext, BSTR, Page()->dataContext)

    HRESULT get_PageInfo(IOTVPageInfo** out) noexcept override { return CopyOut(m_pageInfo, out); }
    HRESULT get_PageNumber(long* out) noexcept override { return CopyOut(Page()->pageNumber, out, E_INVALIDARG); }
    HRESULT get_HtmlPageHeightInPixels(long* out) noexcept override
    {
        return ToZoomedPixels(Page()->htmlPageHeight, out);
    }
    HRESULT get_HtmlPageWidthInPixels(long* out) noexcept override
    {
        return ToZoomedPixels(Page()->htmlPageWidth, out);
    }

protected:
    /// The page information holds the engine's contexts.
    void FinalRelease() noexcept
    {
        LetGoOf(m_pageInfo);
        ContentRendererCore::FinalRelease();
    }

private:
    void RenderContent(IUnknown& content, Markup& out) override;
    void RenderPositionedPage(IUnknown& content, IReportPageContent& page, Markup& out);
    // Scales first and cuts to a whole twip before the writer converts: 1441 twips at a zoom of
    // 0.5 become 720. Fails with E_FAIL unless the writer offers `ITavirelHTMLTextWriterPort`.
    HRESULT ToZoomedPixels(long twips, long* pixels) noexcept;

    // Replaced before the markup is written, so it stays even if the layout then fails. Content
    // that is no page leaves the former one.
    ComPtr<IOTVPageInfo> m_pageInfo;
};

} // namespace folvane
