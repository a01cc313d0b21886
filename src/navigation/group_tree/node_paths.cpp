/*
 * Parses group paths such as "3-1" into numbers and writes the engine's path of a node in the same
 * notation. An empty GroupPath property makes it ask IGroupNodeInfo instead.
 */
#include "navigation/group_tree/node_paths.h"

#include "com/get.h"
#include "com/variant.h"
#include "text/group_path.h"
#include "text/strings.h"

#include <cwchar>

namespace folvane {

std::vector<long> ParsePathNumbers(std::wstring_view path)
{
    std::vector<long> numbers;
    if (!path.empty()) {
        for (const std::wstring_view piece : SplitString(path, L"-"))
            numbers.push_back(std::wcstol(Join(piece).c_str(), nullptr, 10));
    }
    return numbers;
}

void WriteGroupPath(IGroupTreeNode& node, WideStringBuilder& out)
{
    const Variant path = Get(node, &IGroupTreeNode::get_GroupPath);
    if (path.vt == (VT_ARRAY | VT_I4)) {
        const LongArrayData array(path.parray);
        // The access must have succeeded before the numbers are read.
        CheckHResult(array.AccessResult());
        out.Append(JoinGroupPath(array.Numbers().data(), array.Numbers().size()));
    } else if (path.vt == VT_EMPTY) {
        const auto info = Require<IGroupNodeInfo>(node);
        long count = 0;
        const long* numbers = nullptr;
        CheckHResult(info->GetGroupPath(&count, &numbers));
        out.Append(JoinGroupPath(numbers, count));
    }
}

} // namespace folvane
