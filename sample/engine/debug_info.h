#pragma once

#include <optional>
#include <string>

namespace folvane::sample {

struct ViewSpec {
    std::wstring groupPath;
    std::wstring groupName;
    long drillDownLevel = 0;
    std::wstring reportName;
    long containingPageNumber = 0;
    std::wstring containingGroupPath;
    std::wstring containingGroupName;
    long xOffset = 0;
    long yOffset = 0;
};

struct DebugSpec {
    long printJobId = 0;
    long processId = 0;
    std::wstring dataTimeStamp;
    long recordId = 0;
    std::optional<ViewSpec> view;
};

} // namespace folvane::sample
