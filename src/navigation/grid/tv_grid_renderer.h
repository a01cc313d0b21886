/*
 * Renders search results through a chain of private steps that starts at the RenderContent
 * override. The steps hand the content and the markup down as arguments and share only m_form,
 * which makes the order of the first step and the rest matter.
 */
#pragma once

#include "framework/render_base_impl.h"
#include "navigation/grid/grid_rows.h"

namespace folvane {

/// Search results or report data as a table, between two optional toolbars.
class CTVGridRenderer : public IReportRenderBaseImpl<ITVGridRenderer>, public SupportsErrorInfo<ITVGridRenderer> {
public:
    using InterfaceMap = Interfaces<ITVGridRenderer, IReportRenderBase, IRenderObjectEventHelper,
                                    IConnectionPointContainer, ISupportErrorInfo>;

    CTVGridRenderer() noexcept { AcceptSinks(); }

private:
    void RenderContent(IUnknown& content, Markup& out) override;

    void RenderFrame(ISearchResultsContent& results, Markup& out);
    void RenderToolbarRow(IToolbarContent& toolbar, const wchar_t* searchAlignment, Markup& out);
    void RenderToolbar(IToolbarContent& toolbar, Markup& out);
    void AlignInSearchForm(const wchar_t* alignment, Markup& out) const;
    void RenderGrid(ISearchResultsContent& results, bool hasTopToolbar, Markup& out);
    void RenderTitle(ISearchResultsContent& results, Markup& out);
    void RenderCaptions(ISearchResultsContent& results, Markup& out);
    HRESULT RenderRowset(ISearchResultsContent& results, Markup& out);

    // Replaced at the start of each render that finds usable content. Until then both flags are
    // false.
    GridForm m_form{};
};

} // namespace folvane
