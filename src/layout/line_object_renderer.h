#pragma once

#include "framework/object_events.h"
#include "layout/page_elements.h"

namespace folvane {

/// Draws a line of a page or a cross-tab as the left or top border of an element. Only for the page renderer.
class LineObjectRenderer {
public:
    explicit LineObjectRenderer(ContentRendererCore& renderer, int zIndex = kLineZIndex) noexcept
        : m_renderer(renderer), m_events(renderer), m_zIndex(zIndex)
    {
    }

    /// The line ends at the container's edge. One that starts beyond it gets only the event before it.
    void Render(IReportLineObject& line, const TwipsRect& container, Markup& out);

private:
    ContentRendererCore& m_renderer;
    ObjectEvents m_events;
    const int m_zIndex;
};

/// Between the corners of a line or a box, on the page. What cannot be read is 0.
TwipsRect DrawingArea(IReportLineObject& drawing, const TwipsRect& container) noexcept;

} // namespace folvane
