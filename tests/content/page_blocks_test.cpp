// The script and style blocks that open a page.

#include "support/page_bench.h"

namespace folvane::test {
namespace {

const std::string kPageRules = "<style>    div.tavirelstyle div {position:absolute; z-index:25}\r\n"
                               "    div.tavirelstyle a {text-decoration:none}\r\n"
                               "    div.tavirelstyle a img {border-style:none; border-width:0}\r\n</style>";
// The same three rules without the enclosing class, as an unidentified browser gets them.
const std::string kUnscopedRules = "<style>    div {position:absolute; z-index:25}\r\n    a {text-decoration:none}\r\n"
                                   "    a img {border-style:none; border-width:0}\r\n</style>";

// The caller supplies the lines that find the mouse, the one part that differs between browsers
// here. The rest has values of MakeScriptedRenderer built in, such as ctl00_viewer in the function
// name, so the text does not fit a renderer with another control id.
std::string Script(const std::string& mousePosition)
{
    return "    <script>\r\n\t\tie4up=false;\r\n\t\tvar agt = navigator.userAgent.toLowerCase();\r\n"
           "\t\tvar major = parseInt(navigator.appVersion);\r\n"
           "\t\tif ((agt.indexOf('msie') != -1) && (major >= 4))\r\n\t\t\tie4up = true;\r\n    </script>\r\n"
           "\t<script language=\"javascript\">\r\n\t\t<!--\r\n"
           "        function doGraphDrilldown_ctl00_viewer(event, name, brch, offsetX, offsetY, pageNumber, nextpart, "
           "mapName) {\r\n            var mouseX, mouseY;\r\n" +
           mousePosition +
           "            javascript:go( 'name=' + name + '&brch=' + brch + '&coord=' + (mouseX*15 / 1.25 "
           "+parseInt(offsetX)) + '-' + (mouseY*15 / 1.25 +parseInt(offsetY)) + '&pagenumber=' + pageNumber + "
           "'&nextpart=' + nextpart);\r\n\t\t}\r\n\t\t// -->\r\n\t</script>\r\n\t<script>\r\n"
           "function TavirelDoOnLoad()\r\n\t\t{\r\n    scrollToElement('TavirelHighLighted'); \r\n}</script>\r\n";
}

// The command prefix is what makes the renderer write the script at all. A colon cannot stand in a
// JavaScript function name, so the control id ctl00:viewer appears there with an underscore.
ComPtr<IReportPageRenderer> MakeScriptedRenderer(BrowserType browser = BrowserIE6Up)
{
    const auto renderer = MakePageRenderer(browser, L"javascript:go('", L"');");
    Put(renderer, &IReportContentRenderer::put_PostBackControlID, L"ctl00:viewer");
    renderer->put_ZoomFactor(1.257);
    renderer->put_ScreenResolution(120);
    return renderer;
}

/// What a render writes before the body, into a fresh writer.
std::string BlocksOf(const ComPtr<IReportPageRenderer>& renderer, const ComPtr<IReportPageContent>& page = MakePage())
{
    // A null writer drops the one used by the render before, so earlier output cannot slip into
    // the result.
    renderer->put_HTMLTextWriter(nullptr);
    const std::string markup = Rendered(renderer, page);
    // If there is no body, find returns npos and the whole markup comes back, which shows up in
    // the failed comparison.
    return markup.substr(0, markup.find("\r\n<body>"));
}

TEST(PageBlocks, FindTheMouseAndScopeTheRulesAsTheBrowserNeeds)
{
    // Here the choice is left to the script itself, which tests ie4up in the browser and then
    // reads either the offset or the layer coordinates.
    const std::string usual = Script("if( ie4up ) {\r\nmouseX = event.offsetX;\r\nmouseY = event.offsetY;\r\n"
                                     "} else {\r\nmouseX = event.layerX;\r\nmouseY = event.layerY;\r\n}\r\n");
    const std::string mac = Script("mouseX = event.offsetX + document.body.scrollLeft;\r\n"
                                   "mouseY = event.offsetY + document.body.scrollTop;\r\n");
    // Adds up the offsets of the map and its parents and subtracts them from the page position.
    // With the map at 5 inside parents at 30 and 12, imageX is 47, so a click at pageX 60 gives
    // mouseX 13. This is why the function takes mapName.
    const std::string safari =
        Script("var map = document.getElementById( mapName );\r\nvar nextParent = map.offsetParent\r\n"
               "var imageX = map.offsetLeft;\r\nvar imageY = map.offsetTop;\r\nwhile( nextParent != null ) { \r\n"
               "imageX += nextParent.offsetLeft;\r\nimageY += nextParent.offsetTop;\r\n"
               "nextParent = nextParent.offsetParent;\r\n}\r\n"
               "mouseX = event.pageX - imageX;\r\nmouseY = event.pageY - imageY;\r\n");
    // An unidentified browser gets the usual script but the unscoped rules, so script and rules
    // are chosen separately.
    const std::pair<BrowserType, std::string> cases[] = {
        {BrowserUnidentified, usual + kUnscopedRules},
        {BrowserIE6Up, usual + kPageRules},
        {BrowserIE52Mac, mac + kPageRules},
        {BrowserSafari1, safari + kPageRules},
        {BrowserSafari1_2Up, safari + kPageRules},
    };
    for (const auto& [browser, expected] : cases)
        EXPECT_EQ(BlocksOf(MakeScriptedRenderer(browser)), expected);
}

TEST(PageBlocks, NeedHtml40AndTheScriptACommandPrefixToo)
{
    // Without a command prefix the script is left out and the rules stand alone.
    EXPECT_EQ(BlocksOf(MakePageRenderer()), kPageRules);
    // A prefix of one letter is enough for the script. The arguments of the command then start on
    // a line of their own, unlike in Script.
    EXPECT_THAT(BlocksOf(MakePageRenderer(BrowserIE6Up, L"x")),
                testing::AllOf(HasSubstr("\r\n             'name='"), HasSubstr("+ nextpart\r\n")));

    // This renderer would write the script in HTML 4.0, so the empty result is due to the schema.
    const auto renderer = MakeScriptedRenderer();
    renderer->put_OutputSchema(TavirelHtmlOutputSchema_Html32);
    EXPECT_EQ(Rendered(renderer, MakeGroupTree()), "");
}

TEST(PageBlocks, AreWrittenOnceForEachStyleSheetManagerApartFromTheClasses)
{
    const auto page = PageOf({Field({.text = L"x"})});
    const auto manager = Create<IStyleSheetManager>(CLSID_StyleSheetManager);
    // The first renderer has no manager set and is paired with itself; the other two share one
    // manager and must behave together as the first does alone.
    const auto alone = MakeScriptedRenderer(), leader = MakeScriptedRenderer(), follower = MakeScriptedRenderer();
    leader->put_StyleSheetManager(manager.Get());
    follower->put_StyleSheetManager(manager.Get());

    // BlocksOf starts a new writer for each render, so what was already written has to be
    // remembered outside the writer. The first page brings script, rules and its class, the second
    // just its new class, and the repeated first page nothing.
    for (const auto& [first, second] : {std::pair(alone, alone), std::pair(leader, follower)}) {
        EXPECT_THAT(BlocksOf(first, page), testing::AllOf(StartsWith("    <script>"), HasSubstr("div.tavirelstyle")));
        // The size is in twentieths of a point: 400 makes 20 points, which the zoom of 1.257
        // raises to about 25.
        const std::string later = BlocksOf(second, PageOf({Field({.text = L"x", .font = {.size = 400}})}));
        EXPECT_THAT(later, testing::AllOf(StartsWith("<style>"), Not(HasSubstr("tavirelstyle")), EndsWith("</style>")));
        // Twenty points, zoomed, less one. The first page's class is not written again.
        EXPECT_THAT(later, testing::AllOf(HasSubstr(".fc1-1"), HasSubstr("font-size:24pt"), Not(HasSubstr(".fc1-0"))));
        EXPECT_EQ(BlocksOf(second, page), "");
    }
}

TEST(PageBlocks, KeepTheChartFunctionsFirstName)
{
    const auto renderer = MakeScriptedRenderer();
    // Read before the control id changes, so this is the name made from ctl00:viewer, and the
    // script must still define the function under it.
    const Bstr name = Get(renderer, &IReportContentRenderer::get_GraphDrilldownFunctionName);
    Put(renderer, &IReportContentRenderer::put_PostBackControlID, L"other");
    EXPECT_THAT(BlocksOf(renderer), HasSubstr("function " + ToUtf8(name) + "("));
}

} // namespace
} // namespace folvane::test
