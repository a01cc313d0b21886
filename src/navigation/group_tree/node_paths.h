#pragma once

#include "text/wide_string_builder.h"

#include <engine.h>

#include <vector>

namespace folvane {

/// The numbers of a path such as "3-1". A piece without digits counts as 0.
std::vector<long> ParsePathNumbers(std::wstring_view path);

/// The engine's path of a group, as numbers joined by "-". It need not equal the node's place in the tree.
void WriteGroupPath(IGroupTreeNode& node, WideStringBuilder& out);

} // namespace folvane
