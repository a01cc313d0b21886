#pragma once

// Contents that between them reach every kind of object. A sweep takes time with the square of a content's size, so
// there are many small ones in place of one large one.

#include "engine/sample_engine.h"

namespace folvane::test {

struct NamedContent {
    std::string_view name;
    ComPtr<IUnknown> (*make)();
};

constexpr std::string_view kInPlaceSubreport = "in-place subreport";

/// Pages, which also serve as sets of report parts.
std::vector<NamedContent> ReportContents();
std::vector<NamedContent> GroupTreeContents();
std::vector<NamedContent> ToolbarContents();
std::vector<NamedContent> SearchResultsContents();
/// Each has one connection or parameter, since the compact forms take no more.
std::vector<NamedContent> LogonContents();
std::vector<NamedContent> ParameterContents();

} // namespace folvane::test
