#pragma once

#include "engine/report_object.h"

namespace folvane::sample {

// The branch and the drill-down name are those of the object's drillDown.
struct SubreportSpec {
    std::wstring name;
    std::optional<std::wstring> linkText; // when given, even empty, the object answers ISubreportLinkContext
    ComPtr<IReportPageContent> content;   // of an in-place subreport; see MakePage
};

ObjectPtr InPlaceSubreport(ObjectSpec object = {}, SubreportSpec subreport = {});
ObjectPtr OnDemandSubreport(ObjectSpec object = {}, SubreportSpec subreport = {});
// A page whose one object is an in-place subreport named "self" that shows this very page.
ComPtr<IReportPageContent> PageHoldingItself(ObjectSpec object = {});

} // namespace folvane::sample
