#pragma once

#include "layout/parts/parts_renderer.h"

namespace folvane {

/// For compact HTML: the navigation links, the title, and the parts of all rows as one run.
class CHtmlRenderer final : public PartsRenderer {
public:
    using PartsRenderer::PartsRenderer;

    void Render(IReportPageContent& content, Markup& out) override;

private:
    void RenderHeading(IReportPageContent& content, Markup& out);
};

} // namespace folvane
