#pragma once

#include "framework/content_renderer_core.h"
#include "layout/html32/page_table32.h"

namespace folvane {

/// Writes a page, or the content of an in-place subreport, as one HTML 3.2 table. Boxes and lines are left out.
class PageRenderer32 {
public:
    explicit PageRenderer32(ContentRendererCore& renderer) noexcept : m_renderer(renderer) {}

    /// Raises E_FAIL unless the renderer is a page renderer.
    void Render(IReportPageContent& content, Markup& out);

private:
    PageTable32 BuildTable(IReportPageContent& content);

    ContentRendererCore& m_renderer;
};

} // namespace folvane
