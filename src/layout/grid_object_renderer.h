#pragma once

#include "layout/page_elements.h"
#include "layout/renderer_cache.h"

namespace folvane {

/// An HTML 4.0 grid on a page. Its own element stays empty, and its pieces follow it, each positioned by itself.
class PositionedGridRenderer : public ReportObjectRenderer {
protected:
    using ReportObjectRenderer::ReportObjectRenderer;

    /// For a piece whose coordinates count from this corner of the grid. It is clipped where the grid is.
    Placement PlacementOfPieces(Twips left, Twips top) const noexcept;

private:
    TagKey GetObjectTag(const ReportObject&) override { return TavirelHtmlTextWriterTag_CONTAINER_OBJECT; }
    bool NeedsEndTag(const ReportObject&) override { return false; }
};

/// A cross-tab: the coloured bands, the objects in the cells, and the grid lines.
class GridObjectRenderer : public PositionedGridRenderer {
public:
    explicit GridObjectRenderer(ContentRendererCore& renderer) noexcept : PositionedGridRenderer(renderer, kGridZIndex)
    {
    }

private:
    void RenderContent(const ReportObject& object, Markup& out) override;
};

/// An OLAP grid: its header, the header's objects, and its cross-tab.
class OlapGridObjectRenderer : public PositionedGridRenderer {
public:
    explicit OlapGridObjectRenderer(ContentRendererCore& renderer) noexcept : PositionedGridRenderer(renderer) {}

private:
    void RenderContent(const ReportObject& object, Markup& out) override;

    ReportObjectRendererCache m_rendererCache{Renderer()};
};

} // namespace folvane
