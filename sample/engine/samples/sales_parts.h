#pragma once

#include "engine/sample_engine.h"

namespace folvane::sample {

/// A set of report parts: a row for each region of sales_data.h, with a bar for its share and its total.
/// A region's drill-down branch is its index.
ComPtr<IReportPageContent> SalesParts();

} // namespace folvane::sample
