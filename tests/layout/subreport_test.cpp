/*
 * Checks the two forms of subreport: one opened on demand through a link, and one rendered in
 * place within the page that holds it. Both build the same command, which names the subreport, its
 * branch, its page and its position, and most tests look for that command in a link or a click
 * handler. The in-place tests also check that the offsets and the drill-down setting, which
 * rendering the content changes, affect nothing outside it and are restored after a failure.
 */
#include "support/event_sink.h"
#include "support/object_bench.h"
#include "support/page_bench.h"

namespace folvane::test {
namespace {

const ObjectSpec kPlace = {.at = {105, 195, 3075, 900}, .drillDown = {.branch = L"0-1"}};
// The parts are the branch, page number 2 and the position on the page, where the top is the
// section's 3000 plus the object's 195. A change to `kPlace` or `PageWith` has to be made here
// too.
const std::string kIdTail = "_tvSUBR_0-1_tvSUBR_2_tvSUBR_105-3195&amp;drillname=";

ComPtr<IReportPageContent> PageWith(std::vector<ObjectPtr> objects)
{
    return MakePage({.number = 2, .sections = {{.top = 3000, .height = 3000, .objects = std::move(objects)}}});
}

ObjectPtr LinkedField(const wchar_t* branch)
{
    return Field({.text = L"x", .drillDown = {.branch = branch}});
}

TEST(OnDemandSubreport, IsATableWithItsLinkText)
{
    // The object is 3075 / 15 = 205 pixels wide; with its left border set, the table inside gets
    // 200.
    ObjectSpec object = kPlace;
    object.border.left = ReportLineStyle_Single;
    object.align = ReportHorizontalAlignment_Center;
    const auto page = PageWith({OnDemandSubreport(object, {.name = L"Sub"})});
    const std::string cell =
        R"(<table width="200px" border="0" cellpadding="0" cellspacing="0"><tr><td class="fc2-0" align="center">)";
    // The name comes twice, as the subreport's and as the caption, because the object has no
    // drill-down name of its own.
    EXPECT_THAT(RenderedContent(MakePageRenderer(BrowserIE6Up, L"view?", L"#"), page),
                HasSubstr(cell + "<a href=\"view?subrpt=0_tvSUBR_Sub" + kIdTail +
                          "Sub#\" class=\"fc2-0\">Sub</a></td></tr></table></div>\r\n"));

    const auto renderer = MakePageRenderer();
    // A value of 1 is not `VARIANT_TRUE` and counts as off, so the text stays without its link.
    renderer->put_EnableDrilldown(1);
    EXPECT_THAT(RenderedContent(renderer, page), EndsWith(cell + "Sub</td></tr></table></div>\r\n"));
}

TEST(OnDemandSubreport, ShowsItsLinkTextOrElseItsNameAsText)
{
    // Written as the author typed it, but unable to open or end an element.
    const std::pair<SubreportSpec, const char*> cases[] = {
        {{.name = L"n", .linkText = L"R&D > x &amp;"}, "R&D > x &amp;"},
        {{.name = L"n", .linkText = L"<b> \"R&D\""}, "&lt;b> \"R&D\""},
        {{.name = L"</a>", .linkText = L""}, "&lt;/a>"},
    };
    for (const auto& [subreport, text] : cases) {
        // Only `<` is replaced, while ampersands and quotes stay as typed. An empty link text
        // gives way to the name.
        const std::string body = RenderedContent(MakePageRenderer(), PageWith({OnDemandSubreport({}, subreport)}));
        EXPECT_THAT(body, HasSubstr("\">" + std::string(text) + "</a></td>"));
        EXPECT_THAT(body, HasSubstr("<table width=\"100px\""));
    }
}

TEST(SubreportCommand, IsEncodedForTheBrowserAndCannotEndAScriptString)
{
    // For IE 6, and for any of these browsers with a `javascript:` prefix, the apostrophe gets a
    // backslash before it is encoded: A' becomes A\' and then A%5C%27. A browser decodes such a
    // link before running it, so %27 alone would end the script's string. With link text, IE 6 and
    // Safari encode the result once more, and each % becomes %25.
    const struct {
        BrowserType browser;
        const wchar_t* prefix;
        bool hasLinkContext;
        std::string name;
    } cases[] = {
        {BrowserIE6Up, L"?", false, "A%5C%27"},
        {BrowserIE6Up, L"?", true, "A%255C%2527"},
        {BrowserSafari1, L"?", false, "A%27"},
        {BrowserSafari1, L"?", true, "A%2527"},
        {BrowserNetscape6, L"?", true, "A%27"},
        {BrowserUnidentified, L"?", true, "A%27"},
        {BrowserIE6Up, L"javascript:go('", true, "A%255C%2527"},
        {BrowserSafari1, L"javascript:go('", false, "A%5C%27"},
        {BrowserUnidentified, L"javascript:go('", true, "A%5C%27"},
    };
    for (const auto& [browser, prefix, hasLinkContext, name] : cases) {
        SubreportSpec subreport = {.name = L"A'"};
        if (hasLinkContext)
            subreport.linkText = L"text";
        const std::string body =
            RenderedContent(MakePageRenderer(browser, prefix), PageWith({OnDemandSubreport(kPlace, subreport)}));
        EXPECT_THAT(Between(body, "subrpt=", "\""), ElementsAre("0_tvSUBR_" + name + kIdTail + name)) << browser;
    }
}

TEST(SubreportCommand, KeepsLineBreaksInItsLink)
{
    // A browser drops line breaks and tabs from a link, and the host would find no subreport of that name.
    const std::string name = "line1%0D%0Aline2%09";
    // No link text is set, so the name is encoded only once for these browsers.
    for (const BrowserType browser : {BrowserIE6Up, BrowserMozilla1, BrowserUnidentified}) {
        const std::string body = RenderedContent(MakePageRenderer(browser, L"viewer.asp?"),
                                                 PageWith({OnDemandSubreport(kPlace, {.name = L"line1\r\nline2\t"})}));
        EXPECT_THAT(Between(body, "href=\"", "\""), ElementsAre("viewer.asp?subrpt=0_tvSUBR_" + name + kIdTail + name))
            << browser;
    }
}

TEST(SubreportCommand, TakesWhatASinkAddsBetweenTheDetailEvents)
{
    ObjectSpec object = kPlace;
    object.drillDown.name = L"Caption";
    for (const auto make : {OnDemandSubreport, InPlaceSubreport}) {
        const auto renderer = MakePageRenderer(BrowserIE6Up, L"?", L"#");
        const EventSink sink(renderer, [](const Event& event) {
            // `Detach` gives up ownership, otherwise the temporary would free the string at the
            // end of this statement. The text is appended to the caption.
            if (event.id == EventId::BeforeRenderDrilldown)
                *event.Argument(0).pbstrVal = Bstr(L"+more").Detach();
        });
        // The drill-down name replaces the subreport's name as the caption, but not in the first
        // part of the command.
        EXPECT_THAT(RenderedContent(renderer, PageWith({make(object, {.name = L"S", .content = MakePage()})})),
                    HasSubstr("\"?subrpt=0_tvSUBR_S" + kIdTail + "Caption+more#\""));
        // The drill-down event has to fall between the two detail events, since the sink's text
        // must be known before the link is written.
        const auto first = std::ranges::find(sink.Events(), EventId::BeforeRenderObjectTag) + 1;
        EXPECT_THAT(std::vector(first, first + 4),
                    ElementsAre(EventId::BeforeRenderDetailTag, EventId::BeforeRenderDrilldown,
                                EventId::AfterRenderDetailTag, EventId::AfterRenderObject));
    }
}

TEST(InPlaceSubreport, IsOneClickableBlockWhereTheBrowserAllows)
{
    const auto content = MakePage({.sections = {{.width = 300, .height = 150}}});
    const auto page = PageWith({InPlaceSubreport(kPlace, {.name = L"S", .content = content})});
    // The content starts at the subreport's corner: 105 / 15 = 7 from the left and (3000 + 195) /
    // 15 = 213 from the top.
    const std::string section = R"(<div style="z-index:3;clip:rect(0px,20px,10px,0px);top:213px;left:7px;)"
                                "width:20px;height:10px;\"></div>\r\n";
    const auto block = [&](const std::string& cursor) {
        return "<div onclick=\"subrpt=0_tvSUBR_S" + kIdTail + "S\" style=\"cursor:" + cursor + ";\">" + section +
               "</div>";
    };
    // IE 5.5 gets the older cursor name `hand`. Where no block is possible, the sections follow
    // without one.
    const std::pair<BrowserType, std::string> cases[] = {{BrowserIE6Up, block("pointer")},
                                                         {BrowserIE55, block("hand")},
                                                         {BrowserIE4, section},
                                                         {BrowserUnidentified, section}};
    for (const auto& [browser, expected] : cases)
        EXPECT_THAT(RenderedContent(MakePageRenderer(browser), page),
                    EndsWith("top:213px;left:7px;width:205px;height:60px;\"></div>" + expected + "\r\n"));
    // Rendering gives the content page the size of the object that holds it.
    EXPECT_EQ(Get(content, &IReportPageContent::get_PageWidth), 3075);
    EXPECT_EQ(Get(content, &IReportPageContent::get_PageHeight), 900);
}

TEST(InPlaceSubreport, KeepsLineBreaksOutOfItsHandler)
{
    // The link's encoding takes the line feed, the handler's the line separator, which is no control character.
    const auto page = PageWith({InPlaceSubreport(kPlace, {.name = L"\n\u2028run()", .content = MakePage()})});
    // JavaScript takes U+2028 for a line end, so the handler holds it as the six characters of an
    // escape.
    EXPECT_THAT(Between(RenderedContent(MakePageRenderer(BrowserIE6Up, L"http://host/?"), page), "drillname=", "\""),
                ElementsAre("%0A\\u2028run()"));
}

TEST(InPlaceSubreport, MovesOnlyItsOwnContentAndTakesOnlyItsLinksAway)
{
    const auto inner = InPlaceSubreport({.at = {150, 150}}, {.content = PageOf({LinkedField(L"inner")})});
    const auto outer = InPlaceSubreport({.at = {1500, 0}}, {.content = PageOf({inner, LinkedField(L"outer")})});
    const auto renderer = MakePageRenderer(BrowserIE6Up, L"?");
    renderer->put_PageXOffset(15);
    const std::string body = RenderedContent(
        renderer, MakePage({.sections = {{.height = 900, .objects = {outer}}, {.objects = {LinkedField(L"after")}}}}));

    // The outer subreport lies at (1500 + 15) / 15 = 101, and the inner one adds 10 each way. The
    // field after the inner one is back at the outer corner, and the last field at the page's own
    // offset, 900 / 15 = 60 down.
    EXPECT_THAT(Between(body, "z-index:25;", ";width"),
                ElementsAre("top:0px;left:101px", "top:10px;left:111px", "top:10px;left:111px", "top:0px;left:101px",
                            "top:60px;left:1px"));
    // Fields inside either subreport lose their links, while the one in the next section keeps its
    // own.
    EXPECT_THAT(Between(body, "brch=", "&"), ElementsAre("after"));
    // One each for the page and its two nested pages.
    EXPECT_THAT(Between(body, "<body", ">"), testing::SizeIs(3));
}

TEST(InPlaceSubreport, LeavesTheRendererAsItWasAfterAFailure)
{
    const auto renderer = MakePageRenderer();
    renderer->put_PageXOffset(15);
    renderer->put_PageYOffset(30);
    // The page's own section is meant to pass and the one inside the subreport to fail, at a time
    // when the offsets and the drill-down setting are changed.
    const FailCall secondSection("get_CssClass", E_FAIL, {.on = IID_IReportSection, .nth = 2});
    EXPECT_EQ(RenderFailure(renderer, PageWith({InPlaceSubreport(kPlace, {.content = PageOf({})})})),
              (Failure{E_FAIL, "RenderContent failed"}));
    EXPECT_EQ(Get(renderer, &IReportRenderBase::get_EnableDrilldown), VARIANT_TRUE);
    EXPECT_EQ(Get(renderer, &IReportPageRenderer::get_PageXOffset), 15);
    EXPECT_EQ(Get(renderer, &IReportPageRenderer::get_PageYOffset), 30);
}

TEST(InPlaceSubreport, HasNoSectionsOutsideAPageOrWithoutContent)
{
    // The clickable block is still written here, but stays empty although the content has an
    // object.
    EXPECT_THAT(RenderObject(InPlaceSubreport({}, {.content = PageOf({Blank()})}), {.role = ContentRole::Parts}),
                EndsWith(R"(height:16px;"><div onclick="view?" style="cursor:pointer;"></div></td>)"
                         "\r\n"));
    EXPECT_THAT(RenderObject(InPlaceSubreport()), EndsWith("height:16px;\"></div>\r\n"));
}

} // namespace
} // namespace folvane::test
