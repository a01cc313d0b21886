/*
 * Ends a recursion at its limit and builds the message only on failure.
 */
#include "com/depth_limit.h"

#include "text/wide_string_builder.h"

namespace folvane {

void CheckDepth(int depth, const DepthLimit& limit, Position where)
{
    // With 32 levels, depth 31 passes and 32 raises.
    if (depth < limit.levels) [[likely]]
        return;
    const WideStringBuilder message(L"The ", limit.nestedItems, L" are nested deeper than ", limit.levels, L" levels");
    ThrowHResultMessageAt(LOCALE_USER_DEFAULT, E_FAIL, message.c_str(), nullptr, where);
}

} // namespace folvane
