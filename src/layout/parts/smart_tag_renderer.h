#pragma once

#include "layout/parts/parts_renderer.h"

namespace folvane {

/// Writes the visible parts one after the other, without table, title or navigation.
class SmartTagRenderer final : public PartsRenderer {
public:
    using PartsRenderer::PartsRenderer;

    void Render(IReportPageContent& content, Markup& out) override
    {
        for (IReportSection& row : RowsOf(content)) {
            for (IReportObject& object : ObjectsOf(row)) {
                if (IsVisible(object))
                    RenderObject(object, out);
            }
        }
    }
};

} // namespace folvane
