#pragma once

// Contents in which every text is the given one, laid out so that each branch of the renderers shows it. Only markup
// and script are left out, and a hyperlink has the text in its query.

#include "engine/sample_engine.h"

namespace folvane::sample {

/// Every kind of object but the in-place subreport: as it is, with classes of its own, and with each kind of link.
ComPtr<IReportPageContent> UniformParts(const std::wstring& text);

/// The same and an in-place subreport, in a drill-down view, whose path charts send in place of their own branch.
ComPtr<IReportPageContent> UniformPage(const std::wstring& text);

/// Three levels along the path "0-0".
ComPtr<IGroupTreeContent> UniformGroupTree(const std::wstring& text);

ComPtr<IToolbarContent> UniformToolbar(const std::wstring& text);
ComPtr<ISearchResultsContent> UniformRecordGrid(const std::wstring& text);
ComPtr<ISearchResultsContent> UniformSearchResults(const std::wstring& text);

/// Each value type in each range kind. The first fits a cHTML form.
std::vector<ParameterSpec> UniformParameters(const std::wstring& text);

/// One of each kind.
std::vector<ConnectionSpec> UniformConnections(const std::wstring& text);

} // namespace folvane::sample
