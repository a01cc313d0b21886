#pragma once

#include "engine/sample_engine.h"

namespace folvane::sample {

/// One page of a sales report, grouped by the regions of sales_data.h. A region's drill-down branch is its index.
ComPtr<IReportPageContent> SalesReport();

} // namespace folvane::sample
