#pragma once

#include "engine/sample_engine.h"
#include "host/hosting.h"

#include <functional>
#include <vector>

namespace folvane::bench {

struct Case {
    const char* name;
    /// Makes a content of this many objects.
    std::function<ComPtr<IUnknown>(long objects)> makeContent;
    /// Makes and sets up the renderer of one request. This is timed, with the render.
    std::function<ComPtr<IReportRenderBase>()> makeRenderer;
    /// The most units that an object may cost on the small content; 0 for no target.
    double targetUnits = 0;
};

const std::vector<Case>& Cases();

/// The objects of these two are rows.
Case TreeCase();
Case GridCase();

ComPtr<IReportPageRenderer> PageRenderer(TavirelHtmlOutputSchema schema = TavirelHtmlOutputSchema_Html40);

/// A page with one drill-down chart, a metafile of this many pixels at 96 dpi.
ComPtr<IUnknown> ChartPage(SIZE pixels);

} // namespace folvane::bench
