#pragma once

#include "framework/content_renderer_core.h"

#include <engine.h>

namespace folvane {

class ContinuousLayout;

/// The HTML 4.0 body of a page or of an in-place subreport: its boxes, its lines and its sections.
class PageRenderer {
public:
    explicit PageRenderer(ContentRendererCore& renderer) noexcept : m_renderer(renderer) {}

    /// Writes nothing unless the driving renderer is the page renderer, in which it records the page's size.
    void RenderPageBody(IReportPageContent& page, Markup& out);

private:
    /// `continuous` is null for a page that is shown as the engine paginated it.
    void RenderDrawings(IReportPageContent& page, const ContinuousLayout* continuous, Markup& out);
    void RenderSections(IReportPageContent& page, const ContinuousLayout* continuous, Markup& out);
    void WriteBodyEnd(Markup& out);

    ContentRendererCore& m_renderer;
};

} // namespace folvane
