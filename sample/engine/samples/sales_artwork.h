#pragma once

// The pictures of the sales report, one in each of the two formats that an engine delivers.

#include "engine/pictures.h"

namespace folvane::sample {

/// A square bitmap for a navy background.
PictureSpec CompanyLogo();

/// A metafile with one bar for each region, divided by month. `size` is in twips.
PictureSpec SalesByRegionChart(SIZE size);

} // namespace folvane::sample
