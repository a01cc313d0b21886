#pragma once

#include "layout/html32/grid_table32.h"
#include "layout/renderer_cache.h"

namespace folvane {

/// A cross-tab as a plain table, for HTML 3.2 and for report parts.
class GridObjectRenderer32 : public ReportObjectRenderer {
public:
    using ReportObjectRenderer::ReportObjectRenderer;

protected:
    void PrepareRender(const ReportObject& object, Markup& out) override;
    void RenderContent(const ReportObject& object, Markup& out) override;

    /// A missing cross-tab is an empty one.
    void PrepareGrid(ICrossTabObject* crossTab);
    void RenderGrid(Markup& out);

private:
    void RenderCell(const GridTableCell32& cell, Markup& out);
    void RenderCellObjects(const GridTableCell32& cell, Markup& out);

    GridTable32 m_grid;
    bool m_hasLines = false;
};

} // namespace folvane
