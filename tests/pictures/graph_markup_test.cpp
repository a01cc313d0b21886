#include "pictures/picture_bench.h"

#include <set>
#include <thread>

namespace folvane::test {
namespace {

ObjectPtr Chart()
{
    return Graph({.at = kFrame,
                  .name = L"Sales",
                  .toolTip = L"a<b",
                  .drillDown = {.branch = L"7"},
                  .bookmark = {.objectName = L"Next", .isLink = false}});
}

/// The text from behind the first `start` to the next `end`.
std::string Between(const std::string& text, const std::string& start, const std::string& end)
{
    const size_t first = text.find(start) + start.size();
    return text.substr(first, text.find(end, first) - first);
}

TEST(ChartMarkup, APartChartIsAMapAndItsImageInsideWhatTheBrowserNeeds)
{
    const std::string call = "onclick=\"doGraphDrilldown_(event,'Sales','7','','','','Next','MAP')";
    const std::string linked = "href=\"javascript:\" " + call + ";return false;";
    const std::tuple<BrowserType, std::string, std::string, std::string> cases[] = {
        {BrowserIE6Up, "", call, ""},
        {BrowserIE52Mac, "", call, ""},
        {BrowserSafari1_2Up, "", linked, ""},
        {BrowserNetscape6, "<div style='position:relative'>", linked, "</div>"},
        {BrowserUnidentified, "<ilayer><table><tr><td><layer>", linked, "</layer></td></tr></table></ilayer>"},
    };
    for (const auto& [browser, before, click, after] : cases) {
        PictureBench bench({.role = ContentRole::Parts, .browser = browser});
        EXPECT_EQ(bench.Content(Chart()),
                  before + R"(<map id="MAP" name="MAP"><area shape="rect" coords="0,0,200,100" )" + click +
                      R"(" alt="a&lt;b"></area></map><img src="get?p_GUID.png&amp;v" width="200px" height="100px" )"
                      R"(usemap="#MAP" alt="a&lt;b" border="0">)" +
                      after);
        EXPECT_THAT(bench.Render(Chart()), HasSubstr("cursor:hand;"));
    }
}

TEST(ChartMarkup, EngineTextStaysInsideItsScriptStrings)
{
    const auto chart =
        Graph({.name = L"');a('", .drillDown = {L"\\"}, .bookmark = {.objectName = L"&#39;\"", .isLink = false}});
    EXPECT_THAT(PictureBench({.role = ContentRole::Parts}).Content(chart),
                HasSubstr(R"x((event,'\');a(\'','\\','','','','&amp;#39;\&quot;','MAP')")x"));
}

TEST(ChartMarkup, ChartsOfSeveralThreadsNeverShareAMapNumber)
{
    constexpr size_t kCharts = 200;
    std::array<std::vector<std::string>, 4> numbers;
    const auto render = [](std::vector<std::string>& own) {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        for (ObjectBench bench({.role = ContentRole::Parts, .hasStyleSheet = false}); own.size() < kCharts;)
            own.push_back(Between(Between(bench.Render(Chart()), "<map id=", " "), "_", "\""));
        CoUninitialize();
    };
    {
        std::vector<std::jthread> threads;
        for (auto& own : numbers)
            threads.emplace_back(render, std::ref(own));
    }
    std::set<std::string> distinct;
    for (const auto& own : numbers)
        distinct.insert(own.begin(), own.end());
    EXPECT_EQ(distinct.size(), numbers.size() * kCharts);
}

/// The arguments of the click script of a chart in the second section of page 3.
std::string PageClickArguments(ComPtr<IOTVGroupTreeNodeID> context, bool isForReportPart = false)
{
    const auto renderer = CreateRendererFor<IReportPageRenderer>(CLSID_ReportPageRenderer, BrowserIE6Up);
    renderer->put_PageXOffset(999);
    renderer->put_IsForReportPart(ToVariantBool(isForReportPart));
    const auto page = MakePage({.number = 3,
                                .lastNumber = 3,
                                .drillDownContext = context,
                                .sections = {{.height = 1000}, {.left = 10, .height = 3000, .objects = {Chart()}}}});
    return Between(Stable(Rendered(renderer, page)), "onclick=\"doGraphDrilldown_(event,", ")\"");
}

TEST(ChartMarkup, APageChartSendsThePagesGroupPathAndItsOwnPlace)
{
    const std::pair<GroupPathSpec, std::string> cases[] = {
        {{.numbers = {0, 3, 1}, .asArray = true}, "0-3-1"},
        {{.numbers = {4, 2}}, "4-2"},
        {{.numbers = {9}, .text = L"1'2"}, "1\\'2"},
        {{}, "7"},
    };
    for (const auto& [path, sent] : cases)
        EXPECT_EQ(PageClickArguments(MakeDrillDownContext(path)),
                  "'Sales','" + sent + "','160','1300','3','Next','MAP'");
    EXPECT_EQ(PageClickArguments(nullptr, true), "'Sales','7','0','0','3','Next','MAP'");
}

TEST(ChartMarkup, APageChartSendsItsBranchForAnArrayThatHoldsNoLongs)
{
    for (const PathArray kind : {PathArray::Null, PathArray::NoDimension, PathArray::Bytes, PathArray::Shorts,
                                 PathArray::Singles, PathArray::Errors}) {
        // As floats, 1.5 and -2.0.
        const GroupPathSpec path = {.numbers = {3, -4}, .asArray = true, .arrayKind = kind};
        EXPECT_EQ(PageClickArguments(MakeDrillDownContext(path)), "'Sales','7','160','1300','3','Next','MAP'")
            << static_cast<int>(kind);
    }
    // Of an array of three by one, the three numbers of its first dimension.
    const GroupPathSpec twoDimensions = {.numbers = {0, 3, 1}, .asArray = true, .arrayKind = PathArray::TwoDimensions};
    EXPECT_EQ(PageClickArguments(MakeDrillDownContext(twoDimensions)), "'Sales','0-3-1','160','1300','3','Next','MAP'");
}

} // namespace
} // namespace folvane::test
