/*
 * Checks the debug information that is written as a comment full of XML elements, for pages and
 * for group trees. Comment builds the expected frame around the elements. Two of the tests call
 * the debug functions directly with a Markup of the schema they need; the other two go through a
 * page renderer.
 */
#include "framework/debug_info.h"
#include "support/page_bench.h"
#include "text/strings.h"

namespace folvane::test {
namespace {

/// "P." stands for the prefix of the container elements.
std::string Comment(std::wstring_view elements)
{
    return "\r\n<!--\r\n" + ToUtf8(ReplaceAll(elements, L"P.", L"doreb.rezivazadu.tvviewers.")) + "\r\n-->\r\n";
}

TEST(DebugInfo, FollowsThePageAndCannotBeEndedByItsTexts)
{
    // The group name would end the HTML comment if it were written as it is. Escaping its angle
    // bracket prevents that, so the two hyphens before it can stay.
    const DebugSpec debug = {12, 345, L"t", 7, ViewSpec{L"0-1", L"--><b> \"&", 2, L"r", 4, L"0", L"g", -15, 30}};
    // The second section has no group path and adds no entry, so three sections give two entries
    // in the group information.
    EXPECT_THAT(
        BodyOf({.number = 3, .debug = debug, .sections = {{.groupPath = {0}}, {}, {.groupPath = {2, 0, 5}}}}),
        EndsWith("</div>\r\n" +
                 Comment(L"<P.reportpage><P.page><pagenumber>3</pagenumber></P.page><P.viewcontext>"
                         "<grouppath>0-1</grouppath><groupname>--&gt;&lt;b&gt; \"&amp;</groupname>"
                         "<drilldownlevel>2</drilldownlevel><reportname>r</reportname>"
                         "<containingpagen>4</containingpagen><containinggrouppath>0</containinggrouppath>"
                         "<containinggroupname>g</containinggroupname><xoffset>-15</xoffset><yoffset>30</yoffset>"
                         "</P.viewcontext><P.debuginformation><printjobid>12</printjobid><processid>345</processid>"
                         "<datadatetimestamp>t</datadatetimestamp><recordid>7</recordid></P.debuginformation>"
                         "<P.groupinfo>0;2-0-5;</P.groupinfo></P.reportpage>")));
}

TEST(DebugInfo, ListsTheGroupsOfATreeDownTheDisplayedPath)
{
    const std::vector<GroupSpec> leaf(1);
    // Children are listed just below the displayed path, here group 1. Group 0 and group 1-0 have
    // children too, but 0-0 and 1-0-0 are absent from the expected list.
    const auto tree = MakeGroupTree(
        {.debug = DebugSpec{}, .groups = {{.children = leaf}, {.children = {{.children = leaf}, {}}}, {}}});
    const long displayedPath[] = {1};
    Markup out(TavirelHtmlOutputSchema_Html40, L"");
    RenderGroupTreeDebugInfo(*tree, displayedPath, out);
    EXPECT_EQ(TextOf(out.Writer()),
              Comment(L"<P.grouptree><P.debuginformation><printjobid>0</printjobid><processid>0</processid>"
                      "<datadatetimestamp></datadatetimestamp><recordid>0</recordid></P.debuginformation>"
                      "<P.groupinfo>0;1;1-0;1-1;2;</P.groupinfo></P.grouptree>"));
}

TEST(DebugInfo, HasNoTwoHyphensInARowInWml)
{
    // The control character is dropped, which brings the hyphens around it together, so neighbours
    // have to be judged by what is written. In the row of three, replacing the middle hyphen is
    // enough.
    const auto page = MakePage({.debug = DebugSpec{.view = ViewSpec{.groupName = L"a---b-\x01-c"}}});
    Markup out(TavirelHtmlOutputSchema_Wml, L"");
    RenderPageDebugInfo(*Query<IReportPageContent>(page), out);
    EXPECT_THAT(TextOf(out.Writer()), HasSubstr("<groupname>a-&#45;-b-&#45;c</groupname>"));
}

TEST(DebugInfo, IsWrittenWholeOrNotAtAll)
{
    // One page serves all the cases; each of the first two substitutes is confined to its own
    // block, so that it cannot affect the next case.
    const auto page = MakePage({.debug = DebugSpec{.view = ViewSpec{.groupName = L"g"}}});
    {
        const ReturnNull turnedOff("get_DebugInfo");
        EXPECT_EQ(RenderedContent(MakePageRenderer(), page), "");
    }
    {
        const RefuseInterface noTexts(IID_IReportViewContext);
        EXPECT_THAT(RenderedContent(MakePageRenderer(), page), HasSubstr("<groupname></groupname>"));
    }
    const auto renderer = MakePageRenderer();
    const FailCall fault("get_RecordId", E_ACCESSDENIED);
    EXPECT_EQ(RenderFailure(renderer, page).code, E_ACCESSDENIED);
    // The failure strikes while the elements are being gathered, and the output still ends with
    // the style block: no part of the comment was written.
    EXPECT_THAT(TextOf(*Get(renderer, &IReportRenderBase::get_HTMLTextWriter)), EndsWith("</style>"));
}

} // namespace
} // namespace folvane::test
