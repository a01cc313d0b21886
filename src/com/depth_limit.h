#pragma once

// A recursion that engine data drives must end before the stack does: a server's threads may have no more than
// 256 KB of it, and a report whose content holds itself would recurse without end.

#include "com/error.h"

#include <string_view>

namespace folvane {

/// How deep one kind of recursion may go, and what it nests, as the error names it.
struct DepthLimit {
    int levels;
    std::wstring_view nestedItems;
};

/// Report objects inside subreports and grids: an object of the page is at level 1, an object in a subreport or a
/// grid cell of it at level 2. A level takes up to 2.9 KB of stack (an in-place subreport in HTML 4.0, a cross-tab
/// in HTML 3.2), and a picture or chart at the innermost level about 12 KB more for its image file: renders at 32
/// levels have been measured at up to 111 KB, pipeline included. That leaves more than half of a 256 KB stack to
/// the host and the raising of the error.
inline constexpr DepthLimit kObjectNesting = {32, L"report objects"};

/// Groups along the displayed path of a group tree, which its rows and its debug block follow a level at a time.
/// A level of the rows takes up to 0.9 KB of stack and one of the debug block 0.25 KB, so 64 levels peak near 64 KB
/// of a 256 KB stack; no report groups so deeply.
inline constexpr DepthLimit kGroupNesting = {64, L"groups"};

/// Raises E_FAIL with "The <items> are nested deeper than <levels> levels" once `depth` has reached the limit.
void CheckDepth(int depth, const DepthLimit& limit, Position where = Position::current());

/// Counts one level of a recursion for as long as it lives.
class [[nodiscard]] DepthGuard {
public:
    DepthGuard(int& depth, const DepthLimit& limit, Position where = Position::current()) : m_depth(depth)
    {
        CheckDepth(depth, limit, where);
        ++m_depth;
    }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    ~DepthGuard() { --m_depth; }

private:
    int& m_depth;
};

} // namespace folvane
