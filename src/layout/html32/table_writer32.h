#pragma once

#include "framework/content_renderer_core.h"
#include "layout/html32/page_table32.h"

namespace folvane {

/// Writes a table whose cells have been placed: a row of empty cells that fixes the column widths, then the rows.
void RenderTable(const PageTable32& table, ContentRendererCore& renderer, Markup& out);

} // namespace folvane
