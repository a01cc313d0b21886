#pragma once

#include "com/com_ptr.h"

#include <engine.h>

#include <string>
#include <vector>

namespace folvane::sample {

// What an array path holds. Each is tagged VT_ARRAY | VT_I4, as a careless engine may tag any array.
enum class PathArray { Longs, Null, NoDimension, TwoDimensions, Bytes, Shorts };

// The numbers are always offered through GetGroupPath. The GroupPath property is VT_EMPTY unless asked for here.
struct GroupPathSpec {
    std::vector<long> numbers;
    bool asArray = false; // the property holds the numbers
    PathArray arrayKind = PathArray::Longs;
    std::wstring text; // the property holds this text
};

ComPtr<IOTVGroupTreeNodeID> MakeDrillDownContext(GroupPathSpec path = {});
ComPtr<IOTVSubreportContext> MakeSubreportContext();

} // namespace folvane::sample
