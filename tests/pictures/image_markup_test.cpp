/*
 * Checks the markup that pictures, movies and charts get from renderers of different roles and
 * schemas, and the detail events fired around them. PictureBench fixes the file prefix, URL prefix
 * and suffix and replaces what varies in the names, so whole strings can be compared. Content
 * strips the object's own element, while Render keeps it. The fault objects work for as long as
 * they are in scope, so they stand behind the checks that need normal behaviour.
 */
#include "pictures/picture_bench.h"
#include "support/event_sink.h"

namespace folvane::test {
namespace {

// What kFrame yields on the web: 3000 by 1500 units become 200 by 100 pixels, and the bench's
// suffix "&v" is escaped.
const std::string kImage = R"(<img src="get?p_GUID.png&amp;v" border="0" width="200px" height="100px">)";

// Adds the events before and after, so one object that is surrounded by them counts 2.
size_t DetailEventCount(const EventSink& sink)
{
    return std::ranges::count(sink.Events(), EventId::BeforeRenderDetailTag) +
           std::ranges::count(sink.Events(), EventId::AfterRenderDetailTag);
}

TEST(PictureMarkup, LinksFollowTheKindOfLinkAndTheHostsSwitches)
{
    const auto hyperlinked = Picture({.at = kFrame, .hyperlink = L"a?b=\"&c"});
    const auto bookmarked = Picture({.at = kFrame, .bookmark = {.objectName = L"Sum"}});
    const auto link = [](std::string href, std::string target) {
        return "<a href=\"" + href + "\" target=\"" + target + "\">" + kImage + "</a>";
    };
    PictureBench bench;
    EXPECT_EQ(bench.Content(Picture({.at = kFrame})), kImage);
    EXPECT_EQ(bench.Content(hyperlinked), link("a?b=&quot;&amp;c", "_self"));

    // The host's target applies to hyperlinks alone; a bookmark link stays in its own window.
    Put(bench.Renderer(), &IReportContentRenderer::put_HyperlinkTarget, L"_blank");
    EXPECT_EQ(bench.Content(bookmarked), link("view?navbookmark=&amp;name=Sum&amp;uri=", "_self"));

    // This switch takes away the bookmark's link but leaves the hyperlink in place.
    bench.Renderer()->put_EnableReportObjectLinks(VARIANT_FALSE);
    EXPECT_EQ(bench.Content(hyperlinked), link("a?b=&quot;&amp;c", "_blank"));
    EXPECT_EQ(bench.Content(bookmarked), kImage);
}

TEST(PictureMarkup, SmallDevicesGetAnAlternateTextThatCountsTheFiles)
{
    PictureBench pda;
    pda.Renderer()->put_Device(MakeDevice(BrowserIE4, L"text/html", true).Get());
    const std::string first = pda.Content(Picture());
    const size_t alt = first.find(" alt=\"IMAGE_");
    // Without this stop, a missing text would make the next line search from npos and fail with a
    // less telling error.
    ASSERT_NE(alt, first.npos);
    const int number = std::stoi(first.substr(first.find('_', alt) + 1));

    // The number goes on in a second bench with another schema, so the count is not kept per
    // renderer. The test reads the first number instead of assuming one, as earlier renders may
    // have raised it.
    PictureBench phone({.role = ContentRole::Mobile, .schema = TavirelHtmlOutputSchema_cHtml});
    EXPECT_THAT(Stable(phone.Render(Picture({.hyperlink = L"home"}))),
                HasSubstr(R"(<a href="home"><img src="get?p_GUID.png&v" alt="IMAGE_)" + std::to_string(number + 1) +
                          R"(" /></a>)"));
}

TEST(PictureMarkup, ASmartTagGetsAShapeWithoutALink)
{
    PictureBench bench({.role = ContentRole::SmartTag, .schema = TavirelHtmlOutputSchema_TVSmartTag});
    EXPECT_EQ(bench.Content(Picture({.at = kFrame, .name = L"a\"b", .hyperlink = L"home"})),
              R"(<v:shape style="width:200px;height:100px;">)"
              R"(<v:imagedata src="get?p_GUID.png&amp;v" o:title="a&quot;b"></v:imagedata></v:shape>)");
}

TEST(PictureMarkup, DetailEventsSurroundPicturesAndMoviesButNotDrillDownCharts)
{
    const std::pair<ObjectPtr, size_t> cases[] = {{Picture(), 2}, {Flash(), 2}, {Graph({.drillDown = {L"1"}}), 0}};
    for (const auto& [object, count] : cases) {
        PictureBench bench;
        // The sink is attached before the render and made anew for each case, so no count carries
        // over.
        const EventSink sink(bench.Renderer());
        bench.Render(object);
        EXPECT_EQ(DetailEventCount(sink), count);
    }
}

TEST(FlashMarkup, AMovieOnTheWebGetsBothPlayersAndItsVariables)
{
    PictureBench bench;
    // There are three names but two values, so c is written with nothing behind its equals sign.
    const std::string markup = bench.Content(Flash(
        {.at = kFrame}, {.url = L"m\".swf", .variableNames = {L"a", L"b", L"c"}, .variableValues = {L"1", L"<"}}));
    // The host is set when the tests are built. If it is empty, the expected codebase has no
    // scheme either and starts at the slash.
    const std::string host = FOLVANE_FLASH_CODEBASE_HOST;
    EXPECT_EQ(markup, R"(<object classid="clsid:D27CDB6E-AE6D-11cf-96B8-444553540000" width="200px" height="100px" )"
                      "codebase=\"" +
                          (host.empty() ? "" : "https://" + host) +
                          R"(/flash5/cabs/swflash.cab#version=9,0,0,0">)"
                          R"(<param name="movie" value="m&quot;.swf"></param>)"
                          R"(<param name="FlashVars" value="a=1&amp;b=&lt;&amp;c="></param>)"
                          R"(<param name="play" value="true"></param>)"
                          R"(<embed src="m&quot;.swf" type="application/x-shockwave-flash" )"
                          R"(flashVars="a=1&amp;b=&lt;&amp;c=" width="200px" height="100px"></object>)");
    EXPECT_THAT(bench.folder.FileNames(), testing::IsEmpty());
}

TEST(FlashMarkup, OnlyATrueFlagWritesTheFileAndOnlyAMovieWritesThePlayer)
{
    PictureBench bench;
    const auto stream = MemoryStream(Bytes(3));
    // A raw 1 is not VARIANT_TRUE, which is -1. It leads to no file and an empty source, and the
    // URL is not used in its place.
    EXPECT_THAT(bench.Content(Flash({}, {.url = L"web", .stream = stream, .isMovieEmbedded = Flag::Raw(1)})),
                HasSubstr(R"(<embed src="" )"));
    EXPECT_THAT(bench.folder.FileNames(), testing::IsEmpty());
    EXPECT_THAT(bench.Content(Flash({}, {.url = L"web", .stream = stream})),
                HasSubstr(R"(<embed src="get?p_GUID.swf&amp;v" )"));

    const RefuseInterface fault(IID_IFlashMovie);
    EXPECT_EQ(bench.Content(Flash()), "");
}

} // namespace
} // namespace folvane::test
