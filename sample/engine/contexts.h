#pragma once

#include "com/com_ptr.h"

#include <engine.h>

#include <string>
#include <vector>

namespace folvane::sample {

// What an array path holds. Each is tagged VT_ARRAY | VT_I4, as a careless engine may tag any array. `Ints` holds
// the numbers as VT_INT, and `Untyped` as longs in an array that names no element type, as an engine that fills in
// the descriptor itself may make it. `Singles` holds half of each number as a float, so that fractions show, and
// `Errors` each number as an SCODE. All of these take 4 bytes an element, as longs do.
enum class PathArray { Longs, Null, NoDimension, TwoDimensions, Bytes, Shorts, Ints, Untyped, Singles, Errors };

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
