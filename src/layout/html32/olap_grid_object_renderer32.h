#pragma once

#include "layout/html32/grid_object_renderer32.h"
#include "layout/html32/page_table32.h"

namespace folvane {

/// An OLAP grid: the table of its header, and beside or below it that of its cross-tab.
class OlapGridObjectRenderer32 final : public GridObjectRenderer32 {
public:
    using GridObjectRenderer32::GridObjectRenderer32;

private:
    void PrepareRender(const ReportObject& object, Markup& out) override;
    void RenderContent(const ReportObject& object, Markup& out) override;

    PageTable32 m_header;
    bool m_isGridBesideHeader = false;
};

} // namespace folvane
