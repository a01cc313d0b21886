/*
 * Renders pages holding a box or a line and compares the HTML with markup worked out by hand. The
 * shapes are given in twips and come out in pixels, 15 to 1 at 96 dots per inch and a zoom of 1.
 * Outline and BoxMarkup hold what the box cases share, so that each case shows only what its
 * style, browser or flag changes.
 */
#include "support/page_bench.h"

namespace folvane::test {
namespace {

// The corners give a box at (10, 20) of 200 by 100 pixels, and the width of 30 gives a border of 2
// pixels.
LineSpec Outline(ReportLineStyle style = ReportLineStyle_Single, long lineWidth = 30, std::wstring cssClass = {})
{
    return {150, 300, 3150, 1800, RGB(0, 0, 255), style, lineWidth, L"", std::move(cssClass)};
}

std::string BoxMarkup(const std::string& opening, const std::string& tableSize, const std::string& cell = "")
{
    return opening + "\"><table " + tableSize + "><tr><td>" + cell + "</td></tr></table></div>\r\n";
}

TEST(Box, IsAFramedElementSizedForItsBrowser)
{
    const std::string start = R"(<div style="z-index:10;top:20px;left:10px;)";
    const std::string blue = "border-color:#0000ff;border-style:";
    // IE6Up gets the full 200 by 100, while the other browsers have the borders taken off: 200 - 2
    // * 2 = 196. With the bottom edge gone, the height loses one border only: 100 - 2 = 98. A box
    // without a line style keeps its full size and so does its table. Given a class, the box
    // writes neither border nor fill into its style.
    const struct {
        ComPtr<IReportBoxObject> box;
        BrowserType browser;
        std::string expected;
    } cases[] = {
        {Box(Outline(), {.fill = RGB(0, 255, 0)}), BrowserIE6Up,
         BoxMarkup(start + "width:200px;height:100px;" + blue +
                       "solid;border-width:2px;background-color:#00ff00;layer-background-color:#00ff00;",
                   R"(width="191px" height="91px")")},
        // The thinnest line is drawn one pixel wide, and so takes one pixel off each side.
        {Box(Outline(ReportLineStyle_Dot, 0)), BrowserUnidentified,
         BoxMarkup(start + "width:198px;height:98px;" + blue + "dotted;border-width:1px;",
                   R"(width="192px" height="92px")", "&nbsp;")},
        {Box(Outline(), {.bottomEdge = Flag::Raw(1)}), BrowserMozilla1,
         BoxMarkup(start + "width:196px;height:98px;" + blue +
                       "solid;border-left-width:2px;border-right-width:2px;border-top-width:2px;"
                       "border-bottom-width:0px;",
                   R"(width="187px" height="89px")")},
        {Box(Outline(ReportLineStyle_None)), BrowserMozilla1,
         BoxMarkup(start + "width:200px;height:100px;", R"(width="200px" height="100px")")},
        {Box(Outline(ReportLineStyle_Single, 30, L"c"), {.fill = 0}), BrowserIE6Up,
         BoxMarkup(R"(<div class="c" style="z-index:10;top:20px;left:10px;width:200px;height:100px;)",
                   R"(width="191px" height="91px")")},
    };
    for (const auto& [box, browser, expected] : cases)
        EXPECT_EQ(BodyOf({.boxes = {box}}, browser), expected);
}

TEST(Box, CastsItsShadowAsTwoStripsThatEndWithThePage)
{
    const auto box = Box(Outline(), {.dropShadow = true});
    const std::string blue = "background-color:#0000ff;layer-background-color:#0000ff;";
    // Both strips lie at level 9, below the box at 10. One starts at the box's right edge, 210,
    // and the other at its bottom edge, 120, each shifted 4 pixels along that edge.
    EXPECT_THAT(BodyOf({.boxes = {box}}),
                StartsWith(R"(<div style="z-index:9;top:24px;left:210px;width:4px;height:100px;)" + blue +
                           R"(clip:rect(0px,4px,100px,0px);"></div>)"
                           R"(<div style="z-index:9;top:120px;left:14px;width:200px;height:4px;)" +
                           blue + R"(clip:rect(0px,200px,4px,0px);"></div><div style="z-index:10;)"));
    // The page is about 105 pixels wide. The right strip starts at 210 and is clipped to nothing,
    // the bottom one is cut from 200 to 100, and the third clip stays whole.
    EXPECT_THAT(Between(BodyOf({.width = 1585, .boxes = {box}}), "clip:rect(", ")"),
                ElementsAre("0px,0px,0px,0px", "0px,100px,4px,0px", "0px,200px,100px,0px"));
}

TEST(Box, LosesItsBorderInZoomedPixelsAndSurvivesAZoomOrResolutionOfZero)
{
    // At zoom 2 the border is 4 pixels: 400 - 2 * 4 = 392. At 120 dots per inch the box is 250
    // wide and the border of 2.5 rounds to 3: 250 - 2 * 3 = 244. A resolution of 0 gives the same
    // size as 96.
    const struct {
        double zoom;
        int resolution;
        const char* size;
    } cases[] = {
        {2, 96, "width:392px;height:192px;"},
        {1, 120, "width:244px;height:119px;"},
        {0, 96, "width:20px;height:10px;"}, // the writer zooms to a tenth at the least
        {1, 0, "width:196px;height:96px;"},
    };
    for (const auto& [zoom, resolution, size] : cases) {
        // A new renderer for each case keeps one zoom or resolution from reaching the next.
        const auto renderer = MakePageRenderer(BrowserMozilla1);
        renderer->put_ZoomFactor(zoom);
        renderer->put_ScreenResolution(resolution);
        EXPECT_THAT(RenderedContent(renderer, MakePage({.boxes = {Box(Outline())}})), HasSubstr(size));
    }
}

TEST(Line, IsTheTopOrLeftBorderOfAnElementThatEndsWithThePage)
{
    const std::string start = R"(<div style="z-index:15;top:20px;left:10px;border-color:#000000;border-style:)";
    const auto table = [](const std::string& height) {
        return R"("><table width="0px" height=")" + height + "\"><tr><td>&nbsp;</td></tr></table></div>\r\n";
    };
    // The page is 200 by 100 pixels, so a line from (10, 20) is cut to 190 across or 80 down. A
    // vertical line takes its thickness from its width: 45 twips make 3 pixels. A line as wide as
    // it is high counts as vertical, and its inner table stops at 0 instead of 4 - 5. Lines that
    // start on the right or bottom edge of the page, at 3000 or 1500, write nothing.
    const std::pair<LineSpec, std::string> cases[] = {
        {{150, 300, 9000, 300}, start + "solid;border-width:0px;border-top-width:1px;width:190px;\"></div>\r\n"},
        {{150, 300, 195, 9000, 0, ReportLineStyle_Dash},
         start + "dashed;border-width:0px;border-left-width:3px;clip:rect(0px,3px,80px,0px);height:80px;" +
             table("75px")},
        {{150, 300, 210, 360},
         start + "solid;border-width:0px;border-left-width:4px;clip:rect(0px,4px,4px,0px);height:4px;" + table("0px")},
        {{.left = 150, .top = 300, .right = 450, .bottom = 300, .cssClass = L"c"},
         "<div class=\"c\" style=\"z-index:15;top:20px;left:10px;width:20px;\"></div>\r\n"},
        {{3000, 0, 3000, 100}, ""},
        {{0, 1500, 100, 1500}, ""},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(BodyOf({.width = 3000, .height = 1500, .lines = {Line(line)}}), expected);
}

} // namespace
} // namespace folvane::test
