#include "cases.h"
#include "host/navigation.h"

namespace folvane::bench {

using namespace sample;

namespace {

/// Half of the rows are top-level groups, and the other half the children of the first.
ComPtr<IUnknown> GroupTree(long rows)
{
    GroupTreeSpec tree;
    for (long row = 0; row < rows / 2; ++row)
        tree.groups.push_back({.name = L"Group & " + std::to_wstring(row), .childCount = 1});
    tree.groups.front().children = std::vector(tree.groups);
    return MakeGroupTree(tree);
}

/// Rows of a drill-down link, a text and a formatted amount.
ComPtr<IUnknown> Records(long rows)
{
    SearchResultsSpec results = {.classes = {.row = L"even", .alternateRow = L"odd"},
                                 .captions = {L"Region", L"Customer", L"Amount"},
                                 .columns = {{}, {}, {L"#,##0.00", L"amount"}},
                                 .fields = {L"Region", L"Customer", L"Amount"},
                                 .groupFields = {L"Region"}};
    for (long row = 0; row < rows; ++row)
        results.rows.push_back({L"North & West", L"Customer " + std::to_wstring(row), row * 1.25});
    return MakeSearchResults(std::move(results));
}

} // namespace

Case TreeCase()
{
    return {"tree", GroupTree, [] {
                auto renderer = CreateNavigationRenderer<IReportGroupTreeRenderer>(CLSID_ReportGroupTreeRenderer);
                Put(renderer, &IReportGroupTreeRenderer::put_GroupPathToDisplay, L"0");
                return renderer;
            }};
}

Case GridCase()
{
    return {"grid", Records, [] { return CreateNavigationRenderer<IReportRenderBase>(CLSID_TVGridRenderer); }};
}

} // namespace folvane::bench
