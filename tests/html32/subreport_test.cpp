/*
 * Renders subreport objects through the HTML 3.2 renderer and compares the resulting markup. A
 * subreport opened on demand becomes a link whose command carries its name, branch, page number
 * and centre; HrefOf builds a page around the object and cuts that link out. A subreport shown in
 * place becomes a table nested in its cell, so those tests look at the markup of the whole page
 * instead.
 */
#include "html32/html32_markup.h"

namespace folvane::test {
namespace {

// Returns the first link's target as it stands in the markup, still HTML-escaped. The page number
// 2 given here is the 2 before the coordinates in the expected commands.
std::string HrefOf(const ObjectPtr& subreport, const wchar_t* prefix = L"view?", const wchar_t* suffix = L"")
{
    const auto renderer = Html32PageRenderer();
    Put(renderer, &IReportRenderBase::put_CommandPrefix, prefix);
    Put(renderer, &IReportRenderBase::put_CommandSuffix, suffix);
    // The dropped header moves the section up in the table, but not in the command.
    renderer->put_NeedRenderPageSection(VARIANT_FALSE);
    const std::string markup = RenderPage(
        {.number = 2,
         .sections = {{.height = 3000, .kind = ReportSectionKind_PageHeader}, {.left = 10, .objects = {subreport}}}},
        renderer);

    const std::string start = R"(<a href=")";
    const size_t first = markup.find(start) + start.size();
    return markup.substr(first, markup.find('"', first) - first);
}

TEST(Subreport32, OnDemandLinksToItsCentre)
{
    // The centre is measured on the page in whole units: 10 + 100 + 1001 / 2 = 610 across and 3000
    // + 200 + 500 / 2 = 3450 down. The odd width shows that the half is rounded down.
    constexpr Area kArea = {100, 200, 1001, 500};
    const ObjectSpec captioned = {.at = kArea, .drillDown = {.name = L"Caption"}};

    EXPECT_EQ(HrefOf(OnDemandSubreport({.at = kArea, .drillDown = {.branch = L"0-1"}}, {.name = L"Sub'A"})),
              "view?subrpt=0:Sub%5C%27A:0-1:2:610-3450&amp;drillname=Sub%5C%27A");
    // Without a link text the caption is used. A link text that is set wins over the caption, and
    // an empty one falls back to the subreport's name, not to the caption.
    EXPECT_THAT(HrefOf(OnDemandSubreport(captioned, {.name = L"Sub"})), EndsWith("drillname=Caption"));
    EXPECT_THAT(HrefOf(OnDemandSubreport(captioned, {.name = L"Sub", .linkText = L"5%"})), EndsWith("drillname=5%25"));
    EXPECT_THAT(HrefOf(OnDemandSubreport(captioned, {.name = L"Sub", .linkText = L""})), EndsWith("drillname=Sub"));
}

TEST(Subreport32, EachValueReachesTheHostWhole)
{
    struct Case {
        std::wstring name;
        std::wstring branch;
        std::wstring drillName;
        std::string href;
    };
    // Unencoded, these would end the value, add a pair of their own, end the query or move the colons. The script
    // escape comes first, as in a page's link.
    const Case cases[] = {
        {L"a&b=9#f", L"", L"", "view?subrpt=0:a%26b%3D9%23f::2:760-3120&amp;drillname=a%26b%3D9%23f"},
        {L"50%+1", L"0-1", L"x y", "view?subrpt=0:50%25%2B1:0-1:2:760-3120&amp;drillname=x%20y"},
        {L"a:b", L"1#2", L"", "view?subrpt=0:a%3Ab:1%232:2:760-3120&amp;drillname=a%3Ab"},
        {L"O'Neil \"Q\"", L"0", L"a\nb", "view?subrpt=0:O%5C%27Neil%20%5C%22Q%5C%22:0:2:760-3120&amp;drillname=a%5Cnb"},
    };
    // An empty branch leaves two colons side by side, so the later parts keep their places. The
    // newline in the last case first becomes a backslash and an n, then %5Cn.
    for (const Case& tried : cases)
        EXPECT_EQ(HrefOf(OnDemandSubreport({.drillDown = {.branch = tried.branch, .name = tried.drillName}},
                                           {.name = tried.name})),
                  tried.href);

    // The browser decodes a script link once before it runs it, and the host's script takes the values as they are.
    EXPECT_EQ(HrefOf(OnDemandSubreport({}, {.name = L"a&b=9#f"}), L"javascript:go('", L"')"),
              "javascript:go('subrpt=0:a&amp;b=9#f::2:760-3120&amp;drillname=a&amp;b=9#f')");
}

TEST(Subreport32, NoValueEndsTheStringOfAScriptLink)
{
    // The browser's decoding would turn a plain %27 into a quote that ends the string. The percent
    // sign is therefore written as \x25: %27 becomes \x2527, which the script reads as %27 again.
    EXPECT_EQ(HrefOf(OnDemandSubreport({.drillDown = {.branch = L"');", .name = L"%5c\n"}}, {.name = L"%27"}),
                     L"javascript:go('", L"')"),
              R"(javascript:go('subrpt=0:\x2527:\');:2:760-3120&amp;drillname=\x255c\n'))");
}

TEST(Subreport32, WithoutANameCannotBeLinkedTo)
{
    EXPECT_EQ(FailureOf(ComBoundary(0, [] { RenderObject(OnDemandSubreport(), kHtml32); })).code, E_INVALIDARG);
}

TEST(Subreport32, InPlaceIsATableInItsCellAndNeedsAPage)
{
    constexpr Area kArea = {0, 0, 1000, 300};
    const auto subreport = InPlaceSubreport(
        {.at = kArea}, {.content = MakePage({.sections = {{.width = 1000, .objects = {Named(L"inner", kArea)}}}})});

    const std::string inner = LayoutTable(WidthRow({"100.000"}) + Tr(CellOf("inner")));
    EXPECT_EQ(RenderPage({.sections = {{.width = 1000, .objects = {subreport}}}}),
              LayoutTable(WidthRow({"100.000"}) + Tr(R"(<td nowrap="true">)" + inner + "</td>\r\n")));

    BenchOptions parts = kHtml32;
    parts.role = ContentRole::Parts;
    EXPECT_EQ(FailureOf(ComBoundary(0, [&] { RenderObject(subreport, parts); })),
              (Failure{E_FAIL, "In HTML 3.2 only the report page renderer can show a subreport in place"}));
}

TEST(Subreport32, ItsObjectsDoNotTakeTheSpansOfItsCell)
{
    // The subreport is 600 high beside a neighbour of 300, so its cell spans two rows of the outer
    // table. The inner object must still come out with a plain cell.
    const auto subreport = InPlaceSubreport({.at = {0, 0, 1000, 600}},
                                            {.content = MakePage({.sections = {{.objects = {Named(L"inner", {})}}}})});
    const std::string markup =
        Rendered(Html32PageRenderer(), PageOf({subreport, Named(L"beside", {1000, 0, 10, 300})}));

    EXPECT_THAT(markup, HasSubstr(R"(<td rowspan="2" nowrap="true"><table)"));
    EXPECT_THAT(markup, HasSubstr(CellOf("inner")));
}

} // namespace
} // namespace folvane::test
