#pragma once

// How the engine produced a view, as one HTML comment. A content without debug information writes nothing, and
// neither does a failure on the way.

#include "markup/markup.h"

#include <engine.h>

#include <span>

namespace folvane {

void RenderPageDebugInfo(IReportPageContent& page, Markup& out);

/// `displayedPath` holds one child index for each level of the tree, from the root's children inwards.
void RenderGroupTreeDebugInfo(IGroupTreeContent& tree, std::span<const long> displayedPath, Markup& out);

} // namespace folvane
