/*
 * Checks which renderer is chosen for a report object, given its kind, the output schema, the role
 * of the content and the browser. Each question gets a bench of its own and goes through
 * `GetRendererKind`, without rendering anything. A table covers the kinds of object, and a second
 * test covers the conditions under which a chart counts as a plain picture.
 */
#include "support/object_bench.h"

namespace folvane::test {
namespace {

constexpr auto kHtml32 = TavirelHtmlOutputSchema_Html32;
constexpr auto kHtml40 = TavirelHtmlOutputSchema_Html40;

RendererKind KindOf(const ObjectSpec& object, const BenchOptions& options)
{
    const ObjectBench bench(options);
    return GetRendererKind(*Graph(object), bench.Core(), bench.Core().Browser());
}

TEST(RendererChoice, FollowsKindSchemaBrowserAndDriver)
{
    // The order matches the nine numbers in each row below. For a text, column 0 gives 13, an
    // unidentified browser turns that into 22, and the mobile role gives 14 whatever the browser.
    // The last two columns differ in role only, which decides whether a cross-tab gets 19 or 0.
    const BenchOptions columns[] = {
        {.schema = kHtml40},
        {.schema = kHtml40, .browser = BrowserUnidentified},
        {.role = ContentRole::Parts, .schema = kHtml40},
        {.schema = kHtml32},
        {.role = ContentRole::Parts, .schema = kHtml32, .browser = BrowserUnidentified},
        {.role = ContentRole::Mobile, .schema = TavirelHtmlOutputSchema_cHtml},
        {.role = ContentRole::Mobile, .schema = TavirelHtmlOutputSchema_Wml, .browser = BrowserUnidentified},
        {.role = ContentRole::SmartTag, .schema = TavirelHtmlOutputSchema_TVSmartTag},
        {.schema = TavirelHtmlOutputSchema_TVSmartTag},
    };
    // The numbers of `ReportObjectKind`, and those of the `RendererKind` in each column.
    // clang-format off
    const struct { std::vector<int> objectKinds; int rendererKinds[9]; } rows[] = {
        {{1, 2},              { 7, 24,  7,  7, 24,  8,  8,  8,  8}}, // fields
        {{3, 4},              {11, 25, 11, 11, 25, 12, 12, 12, 12}}, // numbers
        {{5, 6},              {13, 22, 13, 13, 22, 14, 14, 14, 14}}, // texts
        {{7, 8},              { 9, 23,  9,  9, 23, 10, 10, 10, 10}}, // texts with fields
        {{9},                 {15, 15, 16, 17, 17,  0,  0,  0,  0}}, // subreports
        {{10, 12},            { 1,  1,  1,  1,  1,  2,  2,  3,  3}}, // pictures
        {{11, 13},            { 4,  4,  5,  1,  1,  2,  2,  3,  3}}, // charts that drill down
        {{15},                {18, 18, 19, 19, 19,  0,  0, 19,  0}}, // cross-tabs
        {{16},                {20, 20, 21, 21, 21,  0,  0, 21,  0}}, // OLAP grids
        {{18},                {26, 26, 26, 26, 26, 26, 26, 26, 26}}, // Flash movies
        {{-1, 0, 14, 17, 19}, { 0,  0,  0,  0,  0,  0,  0,  0,  0}},
    };
    // clang-format on
    for (const auto& [objectKinds, rendererKinds] : rows) {
        for (const int kind : objectKinds) {
            // The object is a chart throughout and only reports another kind, so the choice rests
            // on the reported number. The branch lets kinds 11 and 13 drill down; without it they
            // would count as pictures.
            const ObjectSpec object = {.drillDown = {.branch = L"0"}, .kind = static_cast<ReportObjectKind>(kind)};
            for (size_t column = 0; column < std::size(columns); ++column)
                EXPECT_EQ(KindOf(object, columns[column]), rendererKinds[column]) << kind << " in column " << column;
        }
    }
}

TEST(RendererChoice, TakesAChartForAPictureUnlessAClickDrillsDown)
{
    // A branch alone makes the chart drill down, but a hyperlink or a bookmark's object name takes
    // the click first. In the last case those two flags hold 1 instead of `VARIANT_TRUE`, which is
    // -1, and do not count as set.
    const DrillDownSpec drills = {.branch = L"0"};
    const std::pair<ObjectSpec, RendererKind> cases[] = {
        {{}, RendererKind_Image},
        {{.drillDown = {.enabled = Flag::Raw(1)}}, RendererKind_Image},
        {{.hyperlink = L"a", .drillDown = drills}, RendererKind_Image},
        {{.drillDown = drills, .bookmark = {.objectName = L"b"}}, RendererKind_Image},
        {{.hasHyperlink = Flag::Raw(1), .drillDown = drills, .bookmark = {.isLink = Flag::Raw(1)}},
         RendererKind_PageGraph},
    };
    for (const auto& [object, kind] : cases)
        EXPECT_EQ(KindOf(object, {}), kind);

    const ObjectBench bench;
    // Here too 1 is not `VARIANT_TRUE`, so drilling down is off and the chart becomes a picture.
    bench.Renderer()->put_EnableDrilldown(1);
    EXPECT_EQ(GetRendererKind(*Graph({.drillDown = drills}), bench.Core(), bench.Core().Browser()), RendererKind_Image);
}

} // namespace
} // namespace folvane::test
