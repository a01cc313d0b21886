/*
 * Checks which link an object gets, which engine calls lead to it and how its address is encoded.
 * LinkOf renders an object and extracts the first address and target, ForFieldAndText repeats a
 * check for both kinds of object, and LinkReadsOf turns recorded calls into one line of text. The
 * tests start with the choice between hyperlink, bookmark and drill-down, go on to the order of
 * reads, and end with the encoding of values and with event sinks that change a command.
 */
#include "content_of.h"
#include "support/event_sink.h"

#include <regex>
#include <set>

namespace folvane::test {
namespace {

const DrillDownSpec kGroup = {.branch = L"0-1"};
const BookmarkSpec kBookmark = {.objectName = L"part"};
// Values that the spec leaves out keep their keys, with nothing after the "=".
const std::string kGroupQuery = "brch=0-1&name=&drillname=";
const std::string kBookmarkLink = "view?navbookmark=&name=part&uri=";

/// Address and target of the first link, the address as a browser reads it; empty without a link.
std::string LinkOf(ObjectBench& bench, const ObjectPtr& object)
{
    // The match refers into this string, so it must be a named variable that outlives the search.
    // Other character references than &amp; stay as written.
    const std::string markup = std::regex_replace(bench.Render(object), std::regex("&amp;"), "&");
    std::smatch link;
    // The target is optional and must stand after the address in the same tag, as [^>]* cannot
    // leave it. A link to "u" with the target "_self" gives "u in _self"; without a match both
    // groups are empty.
    std::regex_search(markup, link, std::regex(R"-(href="([^"]*)"(?:[^>]* target="([^"]*)")?)-"));
    return link[1].str() + (link[2].matched ? " in " + link[2].str() : "");
}

std::string LinkOf(const ObjectPtr& object, BenchOptions options = {})
{
    ObjectBench bench(std::move(options));
    return LinkOf(bench, object);
}

// The suffix closes the string that the prefix opens, so each value stands in a script string
// inside an address and has to suit both.
BenchOptions WithScriptPrefix(BrowserType browser)
{
    return {.browser = browser, .commandPrefix = L"javascript:go('", .commandSuffix = L"')"};
}

/// Runs a check for a field and for a text with fields, which choose their link by the same rules.
template <class Check>
void ForFieldAndText(ObjectSpec object, Check&& check)
{
    // The spec is a copy, so setting its text does not touch the caller's.
    object.text = L"a";
    check(Field(object));
    check(TextWithFields(object));
}

TEST(ObjectLink, IsTheHyperlinkElseTheBookmarkElseTheDrillDown)
{
    ObjectBench bench;
    bench.Core().Content().hyperlinkTarget = Bstr(L"web");
    bench.Core().Properties().drilldownTarget = Bstr(L"drill");
    // A hyperlink flag without a text gives no link at all, and the bookmark is not tried. A raw 1
    // is not VARIANT_TRUE: as a hyperlink flag it lets the bookmark through, and as a drill-down
    // flag it gives no link. An enabled drill-down still needs a branch.
    const std::pair<ObjectSpec, std::string> cases[] = {
        {{.hyperlink = L"mailto:a", .drillDown = kGroup}, "mailto:a in web"},
        {{.hyperlink = L"u", .bookmark = kBookmark}, "u in _self"},
        {{.hasHyperlink = true, .bookmark = kBookmark}, ""},
        {{.hyperlink = L"u", .hasHyperlink = Flag::Raw(1), .bookmark = kBookmark}, kBookmarkLink + " in _self"},
        {{.drillDown = kGroup, .bookmark = kBookmark}, kBookmarkLink + " in _self"},
        {{.drillDown = kGroup}, "view?" + kGroupQuery + " in drill"},
        {{.drillDown = {.branch = L"0", .enabled = Flag::Raw(1)}}, ""},
        {{.drillDown = {.enabled = true}}, ""},
    };
    for (const auto& [described, expected] : cases)
        ForFieldAndText(described, [&](const ObjectPtr& object) { EXPECT_EQ(LinkOf(bench, object), expected); });

    // A plain text has no drill-down link, even with a branch.
    EXPECT_EQ(LinkOf(bench, Text({.text = L"a", .drillDown = kGroup})), "");
}

TEST(ObjectLink, FollowsTheHostsSwitches)
{
    ForFieldAndText({.drillDown = kGroup, .bookmark = kBookmark}, [](const ObjectPtr& object) {
        ObjectBench bench;
        // With links between report objects off, the bookmark no longer beats the drill-down, but
        // its object still travels along as nextpart.
        bench.Core().Properties().enableReportObjectLinks = VARIANT_FALSE;
        bench.Core().Page()->dataContext = Bstr(L"0");
        EXPECT_EQ(LinkOf(bench, object), "view?" + kGroupQuery + "&nextpart=part in _self");

        // A raw 1 is not VARIANT_TRUE and so turns drill-downs off.
        bench.Core().Properties().enableDrilldown = 1;
        EXPECT_EQ(LinkOf(bench, object), "");

        // Switched on again first, so that the missing link below comes from the data context
        // alone: it equals the branch, and the page already shows that group.
        bench.Core().Properties().enableDrilldown = VARIANT_TRUE;
        bench.Core().Page()->dataContext = Bstr(L"0-1");
        EXPECT_EQ(LinkOf(bench, object), "");
    });
}

TEST(ObjectLink, ReadsTheBranchOfEveryFieldAndOfEveryTextWithoutALinkOfItsOwn)
{
    // In a page, so that the element's id, which holds the branch too, is not written.
    const BenchOptions compactPage = {.schema = TavirelHtmlOutputSchema_cHtml};
    const std::pair<ObjectPtr, bool> cases[] = {
        {Field({.text = L"a"}), true},
        {Field({.text = L"a", .hyperlink = L"u"}), true},
        {TextWithFields({.text = L"a"}), true},
        {TextWithFields({.text = L"a", .hyperlink = L"u"}), false},
    };
    // Makes the read visible: a render throws exactly when it asks for the branch. A field asks
    // even when its hyperlink wins, while a text with fields stops at the hyperlink.
    const FailCall failure("get_DrillDownBranch");
    for (const BenchOptions& options : {BenchOptions(), kUnidentified, compactPage}) {
        for (const auto& [object, raises] : cases) {
            if (raises)
                EXPECT_THROW(RenderObject(object, options), _com_error);
            else
                EXPECT_NO_THROW(RenderObject(object, options));
        }
    }
}

/// The engine's calls that choose an object's link and make it, in their order.
std::string LinkReadsOf(ObjectBench& bench, const ObjectPtr& object)
{
    // Calls outside this set are dropped, so the expected lines name just the reads that matter
    // for links.
    static const std::set<std::string_view> kMembers = {
        "get_CanDrillDown",  "get_HasHyperlink", "get_HasNavigationLink", "get_DrillDownBranch",
        "get_HyperlinkText", "get_ObjectName",   "get_DrillDownName"};
    // Recording starts once the object exists, so its making leaves no entries.
    const RecordCalls calls;
    bench.Render(object);
    std::string reads;
    for (const std::string_view member : calls.Members()) {
        // Drops the four characters of "get_". Repeated reads stay in the list, since their number
        // is part of the check.
        if (kMembers.contains(member))
            reads += (reads.empty() ? "" : " ") + std::string(member.substr(4));
    }
    return reads;
}

TEST(ObjectLink, ReadsTheEngineInTheOrderOfEachRenderer)
{
    struct Output {
        const char* name;
        BenchOptions options;
        // Selects which of a case's two expected orders applies.
        bool isSmall = false;
        const wchar_t* mimeType = nullptr;
    };
    const Output outputs[] = {
        {"HTML 4.0", {}},
        {"HTML 3.2", {.schema = TavirelHtmlOutputSchema_Html32}},
        {"unidentified browser", kUnidentified},
        {"cHTML", kCompactHtml, true},
        {"WML", {.role = ContentRole::Mobile, .schema = TavirelHtmlOutputSchema_Wml}, true, L"text/vnd.wap.wml"},
        {"smart tag", kSmartTag, true},
    };
    struct Case {
        const char* name;
        ObjectPtr object;
        VARIANT_BOOL enableDrilldown;
        std::string inHtml;
        /// After the element's id, which outside a page holds the name and the branch.
        std::string onSmallDevices;
    };
    const ObjectSpec hyperlinked = {.text = L"a", .hyperlink = L"u", .drillDown = kGroup};
    const ObjectSpec drillable = {.text = L"a", .drillDown = kGroup};
    const Case cases[] = {
        {"field with a hyperlink", Field(hyperlinked), VARIANT_TRUE,
         "CanDrillDown HasHyperlink HasNavigationLink DrillDownBranch HasHyperlink HasNavigationLink HyperlinkText",
         "HasHyperlink HasNavigationLink CanDrillDown DrillDownBranch HasHyperlink HasNavigationLink HyperlinkText"},
        // In a page, the branch is read again to compare it with the page's data context.
        {"field with a drill-down", Field(drillable), VARIANT_TRUE,
         "CanDrillDown HasHyperlink HasNavigationLink DrillDownBranch DrillDownBranch ObjectName DrillDownBranch "
         "DrillDownName",
         "HasHyperlink HasNavigationLink CanDrillDown DrillDownBranch ObjectName DrillDownBranch DrillDownName"},
        {"field while drill-downs are off", Field(drillable), VARIANT_FALSE,
         "CanDrillDown HasHyperlink HasNavigationLink DrillDownBranch",
         "HasHyperlink HasNavigationLink CanDrillDown DrillDownBranch"},
        // The first link that a text with fields finds ends the search.
        {"text with a hyperlink", TextWithFields(hyperlinked), VARIANT_TRUE,
         "HasHyperlink HasNavigationLink HasHyperlink HasNavigationLink HyperlinkText HasNavigationLink",
         "HasHyperlink HasNavigationLink HyperlinkText"},
        {"text with a drill-down", TextWithFields(drillable), VARIANT_TRUE,
         "HasHyperlink HasNavigationLink CanDrillDown DrillDownBranch DrillDownBranch ObjectName DrillDownBranch "
         "DrillDownName",
         "HasHyperlink HasNavigationLink CanDrillDown DrillDownBranch ObjectName DrillDownBranch DrillDownName"},
        {"text while drill-downs are off", TextWithFields(drillable), VARIANT_FALSE,
         "HasHyperlink HasNavigationLink CanDrillDown DrillDownBranch",
         "HasHyperlink HasNavigationLink CanDrillDown DrillDownBranch"},
    };
    for (const Output& output : outputs) {
        for (const Case& tried : cases) {
            SCOPED_TRACE(std::string(output.name) + ", " + tried.name);
            // A new bench for each case keeps one case's settings out of the next.
            ObjectBench bench(output.options);
            bench.Core().Properties().enableDrilldown = tried.enableDrilldown;
            if (output.mimeType)
                bench.Core().Properties().device = MakeDevice(BrowserUnidentified, output.mimeType);
            // The small outputs are all rendered outside a page, so each starts with the two reads
            // for the element's id.
            EXPECT_EQ(LinkReadsOf(bench, tried.object),
                      output.isSmall ? "ObjectName DrillDownBranch " + tried.onSmallDevices : tried.inHtml);
        }
    }
}

TEST(DrillDownCommand, EncodesEachValueForTheBrowserAndThePrefix)
{
    // The bookmark is no link here, which leaves the link to the drill-down, but its object name
    // still goes into nextpart. Of the drill-down's name, the first line is used without its outer
    // spaces, and "..." stands for the rest.
    const auto field = Field({.text = L"a",
                              .name = L"a b",
                              .drillDown = {.branch = L"0/1", .name = L" O'Neil \r\nmore", .groupNamePath = L"/g'"},
                              .bookmark = {.objectName = L"n\"\\", .isLink = false}});
    // These values are encoded twice: "a b" becomes a%20b and then a%2520b.
    const std::string start = "brch=0%252F1&name=a%2520b&drillname=";
    const std::string escapedEnd = "&nextpart=n%5C%22%5C%5C&gnpath=%2Fg%5C%27";

    EXPECT_EQ(LinkOf(field), "view?" + start + "O%255C%2527Neil..." + escapedEnd + " in _self");
    // Without a script prefix this browser gets no backslashes, since no script string has to be
    // kept closed.
    EXPECT_EQ(LinkOf(field, {.browser = BrowserSafari1}),
              "view?" + start + "O%2527Neil...&nextpart=n%22%5C&gnpath=%2Fg%27 in _self");
    EXPECT_EQ(LinkOf(field, WithScriptPrefix(BrowserIE6Up)),
              "javascript:go('" + start + "O%255C%2527Neil..." + escapedEnd + "') in _self");
    // Decoded once by the browser, a bare "%27" would end the host's string.
    for (const BrowserType browser : {BrowserSafari1, BrowserUnidentified})
        EXPECT_EQ(LinkOf(field, WithScriptPrefix(browser)),
                  "javascript:go('" + start + "O%2527Neil..." + escapedEnd + "') in _self");
}

TEST(DrillDownCommand, CanBeExtendedByASinkAndOnSmallDevicesReplaced)
{
    // Each case gives the options, the text that the sink is offered and the resulting address. In
    // HTML the sink starts with an empty text, and what it leaves follows the query. In compact
    // HTML it is offered the query itself, and its text takes the query's place.
    const std::tuple<BenchOptions, std::string, std::string> cases[] = {
        {{}, "", "view?" + kGroupQuery + "&x=1#end in _self"},
        {kUnidentified, "", "view?" + kGroupQuery + "&x=1#end in _self"},
        {kCompactHtml, kGroupQuery, "view?&x=1#end"},
    };
    for (const auto& [options, offered, expected] : cases) {
        ForFieldAndText({.drillDown = kGroup}, [&](const ObjectPtr& object) {
            ObjectBench bench(options);
            bench.Core().Properties().commandSuffix = Bstr(L"#end");
            std::vector<std::string> seen;
            const EventSink sink(bench.Renderer(), [&](const Event& event) {
                if (event.id != EventId::BeforeRenderDrilldown)
                    return;
                BSTR* const value = event.Argument(0).pbstrVal;
                seen.push_back(ToUtf8(TextOrEmpty(*value)));
                // Frees the old string and stores the new one in the same place, where the
                // renderer reads it back.
                SysReAllocString(value, L"&x=1");
            });
            EXPECT_EQ(LinkOf(bench, object), expected);
            // One entry also proves that the event fires just once for each render.
            EXPECT_THAT(seen, ElementsAre(offered));
        });
    }
}

TEST(BookmarkCommand, EncodesEachValueTwiceAndKeepsLineEndsOutOfScript)
{
    // A line feed is a control character, which the URL encoding takes; a line separator is none.
    const auto field = Field({.text = L"a", .bookmark = {L"it's", L"a b", L"r:\n\u2028"}});
    // The second value of the spec, the data context, fills navbookmark, and the first fills name.
    // The line feed ends up as %250A after both encodings.
    const std::string start = "navbookmark=a%2520b&name=it%2527s&uri=r%253A%250A";
    EXPECT_EQ(LinkOf(field, {.commandPrefix = L""}), start + "\u2028 in _self");
    EXPECT_EQ(LinkOf(field, WithScriptPrefix(BrowserSafari1)), "javascript:go('" + start + "%5Cu2028') in _self");
}

TEST(BookmarkCommand, CarriesWhatASinkLeavesInItsEvent)
{
    using Properties = IRenderReportPartBookmarkEventProperties;
    ObjectBench bench;
    const EventSink sink(bench.Renderer(), [&](const Event& event) {
        // The name becomes "context&" before the command is built, so the changed value is encoded
        // like any other: "&" turns into %26 and then %2526. Events without these properties are
        // passed over.
        if (const auto link = event.Context<Properties>())
            Put(link, &Properties::put_ObjectName, Join(Get(link, &Properties::get_DataContext), L'&'));
    });
    EXPECT_EQ(LinkOf(bench, Text({.text = L"a", .bookmark = {L"old", L"context", L"uri"}})),
              "view?navbookmark=context&name=context%2526&uri=uri in _self");
    using enum EventId;
    EXPECT_THAT(sink.Events(), ElementsAre(BeforeRenderObject, BeforeRenderObjectTag, BeforeRenderDetailTag,
                                           BeforeRenderReportPartBookmark, AfterRenderDetailTag, AfterRenderObject));
}

TEST(BookmarkCommand, DoesWithoutATargetButNotWithAFailingOne)
{
    const auto field = Field({.text = L"a", .bookmark = {L"part", L"context", L"uri"}});
    const ReturnNull missing("get_Target");
    // A null target loses the data context and the name, but the address of the report remains.
    EXPECT_EQ(LinkOf(field), "view?navbookmark=&name=&uri=uri in _self");
    // Set on the same call while the null result is still in scope; the throw shows that the
    // failure takes precedence.
    const FailCall failure("get_Target");
    EXPECT_THROW(RenderObject(field), _com_error);
}

} // namespace
} // namespace folvane::test
