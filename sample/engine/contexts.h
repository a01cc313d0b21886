#pragma once

#include "com/com_ptr.h"

#include <engine.h>

#include <string>
#include <vector>

namespace folvane::sample {

// The numbers are always offered through GetGroupPath. The GroupPath property is VT_EMPTY unless asked for here.
struct GroupPathSpec {
    std::vector<long> numbers;
    bool asArray = false; // the property holds the numbers
    std::wstring text;    // the property holds this text
};

ComPtr<IOTVGroupTreeNodeID> MakeDrillDownContext(GroupPathSpec path = {});
ComPtr<IOTVSubreportContext> MakeSubreportContext();

} // namespace folvane::sample
