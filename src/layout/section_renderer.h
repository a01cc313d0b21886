#pragma once

#include "layout/renderer_cache.h"

namespace folvane {

/// Writes the sections of one page body. The objects of a section follow its empty element, each positioned on the
/// page by itself. Only for the page renderer.
class SectionRenderer {
public:
    explicit SectionRenderer(ContentRendererCore& renderer) noexcept
        : m_renderer(renderer), m_events(renderer), m_cache(renderer)
    {
    }

    /// `shift` moves the section up, by the height of the sections that were left out above it.
    void Render(IReportSection& section, Twips shift, Markup& out);

private:
    Placement PlacementOf(IReportSection& section, Twips shift) const noexcept;
    void RenderElement(IReportSection& section, const TwipsRect& area, Markup& out);
    void RenderObjects(IReportSection& section, const Placement& placement, Markup& out);

    ContentRendererCore& m_renderer;
    ObjectEvents m_events;
    ReportObjectRendererCache m_cache;
};

} // namespace folvane
