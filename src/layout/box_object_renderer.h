#pragma once

#include "framework/object_events.h"
#include "objects/placement.h"

namespace folvane {

/// Draws a box of a page as an element with border and fill, after its shadow. Only for the page renderer.
class BoxObjectRenderer {
public:
    explicit BoxObjectRenderer(ContentRendererCore& renderer) noexcept
        : m_renderer(renderer), m_events(renderer), m_device(renderer)
    {
    }

    void Render(IReportBoxObject& box, const TwipsRect& page, Markup& out);

private:
    /// Takes off what the browser will add for the border, in whole pixels.
    TwipsRect AdjustSizeForBorder(TwipsRect area, IReportBoxObject& box);
    void RenderElement(IReportBoxObject& box, const TwipsRect& area, Markup& out);

    ContentRendererCore& m_renderer;
    ObjectEvents m_events;
    ContainerDevice m_device;
};

} // namespace folvane
