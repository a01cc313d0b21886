#pragma once

// What a viewer shows around the sales report.

#include "engine/sample_engine.h"

namespace folvane::sample {

/// The report's regions, and in each its customers, which are drilled into.
ComPtr<IGroupTreeContent> SalesGroupTree();

ComPtr<IToolbarContent> ViewerToolbar();

/// The commands of a viewer as menus, for the menu toolbar.
ComPtr<IToolbarContent> ViewerMenus();

/// The customers whose name holds `word`, in the search-result form.
ComPtr<ISearchResultsContent> SearchCustomers(const std::wstring& word);

/// The monthly sums of each region, in the general form.
ComPtr<ISearchResultsContent> SalesRecords();

} // namespace folvane::sample
