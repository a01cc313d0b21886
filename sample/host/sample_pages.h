/*
 * Declares the functions that each add one group of pages to a site.
 */
#pragma once

#include "host/site.h"

namespace folvane::sample {

void AddDialogPages(Site& site);

void AddReportPages(Site& site);
void AddNavigationPages(Site& site);
void AddPartsPages(Site& site);
void AddPromptPages(Site& site);

} // namespace folvane::sample
