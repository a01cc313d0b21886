/*
 * Converts group paths between text such as "3-1" and numbers, and reads the path of a node from
 * the engine. The path comes from the node's GroupPath property or, when that is empty, from
 * IGroupNodeInfo.
 */
#include "navigation/group_tree/group_path.h"

#include "com/get.h"
#include "com/scope_exit.h"
#include "text/strings.h"

#include <cwchar>

namespace folvane {

namespace {

void WriteNumbers(const long* numbers, long long count, WideStringBuilder& out)
{
    // The separator goes before every number but the first, so 3 and 1 give "3-1". A null pointer
    // writes nothing.
    for (long long index = 0; numbers && index < count; ++index)
        out.Append(index ? L"-" : L"", numbers[index]);
}

void WriteArray(SAFEARRAY* array, WideStringBuilder& out)
{
    if (SafeArrayGetDim(array) != 1)
        return;
    void* numbers = nullptr;
    CheckHResult(SafeArrayAccessData(array, &numbers));
    // Unlocks the array on every way out, also when writing throws.
    const ScopeExit unlock([&] { SafeArrayUnaccessData(array); });
    WriteNumbers(static_cast<const long*>(numbers), array->rgsabound[0].cElements, out);
}

} // namespace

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
    // A variant of any other type writes nothing and raises no error.
    if (path.vt == (VT_ARRAY | VT_I4)) {
        WriteArray(path.parray, out);
    } else if (path.vt == VT_EMPTY) {
        const auto info = Require<IGroupNodeInfo>(node);
        long count = 0;
        const long* numbers = nullptr;
        CheckHResult(info->GetGroupPath(&count, &numbers));
        WriteNumbers(numbers, count, out);
    }
}

} // namespace folvane
