#pragma once

#include "com/com_ptr.h"
#include "engine/values.h"

#include <string>
#include <vector>

namespace folvane::sample {

struct NamedValue {
    std::wstring name;
    std::wstring value;
    Flag isPresent = true; // what HasValue answers
};

// The export dialog only asks which names there are: MakePropertyBag({{.name = L"PDF"}, {.name = L"RTF"}}).
ComPtr<IReportPropertyBag> MakePropertyBag(std::vector<NamedValue> values);

} // namespace folvane::sample
