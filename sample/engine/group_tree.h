#pragma once

#include "com/com_ptr.h"
#include "engine/contexts.h"
#include "engine/debug_info.h"
#include "engine/values.h"

#include <vector>

namespace folvane::sample {

// A group's level and path follow from its place in the tree.
struct GroupSpec {
    std::wstring name;
    Flag visible = true;
    std::optional<long> childCount; // by default the number of children
    std::vector<GroupSpec> children;
};

struct GroupTreeSpec {
    bool pathsAsArrays = false; // see GroupPathSpec
    PathArray pathArrayKind = PathArray::Longs;
    bool identityIsNodeInfo = false; // a node's IUnknown is its IGroupNodeInfo, another pointer than its IGroupTreeNode
    std::optional<DebugSpec> debug;
    std::vector<GroupSpec> groups; // the children of the root
};

ComPtr<IGroupTreeContent> MakeGroupTree(const GroupTreeSpec& tree = {});
// A tree whose root, of group path 1, has as its children an object that is not a group, then the root itself.
ComPtr<IGroupTreeContent> TreeHoldingItself(const DebugSpec& debug = {});

} // namespace folvane::sample
