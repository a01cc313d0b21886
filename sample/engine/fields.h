#pragma once

#include "engine/report_object.h"

namespace folvane::sample {

// A symbol beside a number, and the template that it is padded to: {L"$", L"  $"}.
struct SideText {
    std::wstring text;
    std::wstring pattern;
};

// From left to right.
struct NumberSpec {
    SideText outerLeft;
    SideText innerLeft;
    SideText innerRight;
    SideText outerRight;
};

// Without text or lines, a field has no line list. An empty line has a null text.
ObjectPtr Field(ObjectSpec object = {});
ObjectPtr Number(ObjectSpec object = {}, NumberSpec number = {});

} // namespace folvane::sample
