/*
 * Renders whole pages and checks where sections, boxes and lines land, both in the paged layout
 * and in the continuous one, which leaves out the headers and footers between pages. Pages are
 * described in twips, 15 to a pixel, while positions are read back from the markup in pixels. The
 * continuous tests share one page of four sections, so a change to its heights shifts their
 * expected numbers.
 */
#include "support/page_bench.h"

namespace folvane::test {
namespace {

// `viewer` is the post-back control ID that the test sets, so a different ID there needs a
// different text here.
const std::string kBodyEnd = "\r\n</body><script language=\"javascript\">\r\n<!--\r\n"
                             "addOnloadFunction(viewermrwdInit);\r\n// -->\r\n</script>";

/// In pixels: a header of 20, a detail of 100 over an underlay, and a footer of 40.
PageSpec PageOfThree(long number)
{
    // In twips the header covers 0 to 300, the detail 300 to 1800 and the footer 1800 to 2400. The
    // underlay adds no height, so the detail starts at the same top as the underlay.
    return {.number = number,
            .lastNumber = 3,
            .sections = {{.height = 300, .kind = ReportSectionKind_PageHeader},
                         {.height = 450, .underlay = true},
                         {.height = 1500, .kind = static_cast<ReportSectionKind>(5)},
                         {.height = 600, .kind = ReportSectionKind_PageFooter}}};
}

ComPtr<IReportPageRenderer> MakeContinuousRenderer()
{
    const auto renderer = MakePageRenderer();
    renderer->put_NeedRenderPageSection(VARIANT_FALSE);
    return renderer;
}

TEST(PageBody, HasBodyTagsAndAnOnloadCallOnlyWithACommandPrefix)
{
    EXPECT_EQ(BodyOf({}), "");

    const auto renderer = MakePageRenderer(BrowserIE6Up, L"x");
    Put(renderer, &IReportContentRenderer::put_PostBackControlID, L"viewer");
    renderer->put_RenderBodyTag(VARIANT_TRUE);
    const std::string markup = Rendered(renderer, MakePage());
    EXPECT_THAT(markup, StartsWith("<body>"));
    // There are two body pairs: the outer one encloses the style sheet as well, and the inner one
    // closes before the script.
    EXPECT_THAT(markup, EndsWith("</style>\r\n<body>" + kBodyEnd + "</body>"));
}

TEST(PageBody, AddsUpItsWidthAndRecordsItsHeight)
{
    const auto renderer = MakePageRenderer();
    // The width accumulates over renders, 2 * 11000 = 22000, while the height is that of one page,
    // 1000 + 5000 = 6000. The default page rendered last changes neither.
    const auto page = MakePage({.sections = {{.width = 11000, .height = 1000}, {.height = 5000}, {.top = 0}}});
    Render(renderer, page);
    Render(renderer, page);
    Render(renderer, MakePage());
    EXPECT_EQ(Get(renderer, &IReportPageRenderer::get_HtmlPageWidth), 22000);
    EXPECT_EQ(Get(renderer, &IReportPageRenderer::get_HtmlPageHeight), 6000);
}

TEST(PageBody, SurvivesExtremeCoordinatesAndMissingPieces)
{
    const LineSpec extreme = {LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX, 0, ReportLineStyle_Double, LONG_MIN};
    const SectionSpec section = {
        .left = LONG_MAX, .top = LONG_MAX, .width = LONG_MAX, .height = LONG_MAX, .objects = {nullptr, Blank()}};
    const auto page = MakePage({.sections = {section},
                                .lines = {nullptr, Line(extreme)},
                                .boxes = {nullptr, Box(extreme, {.dropShadow = true})}});
    for (const VARIANT_BOOL isPaginated : {VARIANT_TRUE, VARIANT_FALSE}) {
        const auto renderer = MakePageRenderer(BrowserMozilla1);
        renderer->put_NeedRenderPageSection(isPaginated);
        renderer->put_PageXOffset(LONG_MAX);
        renderer->put_HtmlPageWidth(LONG_MAX);
        const RefuseInterface noInfo(IID_IReportSectionInfo);
        // Boxes and lines come first, then the section at 3 and its object at 25. The null entries
        // write nothing.
        EXPECT_THAT(Between(RenderedContent(renderer, page), "z-index:", ";"),
                    ElementsAre("9", "9", "10", "15", "3", "25"));
        // The width starts at the top of its range, so adding the page has to stop there instead
        // of wrapping round.
        EXPECT_EQ(Get(renderer, &IReportPageRenderer::get_HtmlPageWidth), LONG_MAX);
    }

    const ReturnNull noSections("get_Sections"), noLines("get_Lines"), noBoxes("get_Boxes");
    EXPECT_EQ(RenderedContent(MakeContinuousRenderer(), page), "");
}

TEST(ContinuousLayout, KeepsTheHeaderToTheFirstPageAndTheFooterToTheLast)
{
    // Page 3 loses its header, so the underlay and the detail move up to 0 and the footer follows
    // at 1500 / 15 = 100. Its height is 1500 + 600 = 2100.
    const struct {
        long number;
        std::vector<std::string> tops;
        long height;
    } pages[] = {{1, {"0", "20", "20"}, 1800}, {2, {"0", "0"}, 1500}, {3, {"0", "0", "100"}, 2100}};
    for (const auto& [number, tops, height] : pages) {
        const auto renderer = MakeContinuousRenderer();
        EXPECT_EQ(Between(RenderedContent(renderer, MakePage(PageOfThree(number))), ";top:", "px"), tops);
        EXPECT_EQ(Get(renderer, &IReportPageRenderer::get_HtmlPageHeight), height);
    }
    EXPECT_THAT(Between(BodyOf(PageOfThree(2)), ";top:", "px"), ElementsAre("0", "20", "20", "120"));
}

TEST(ContinuousLayout, CutsBoxesAndLinesToWhatRemains)
{
    // Page 2 keeps 300 to 1800. A box from 600 to 2400 is therefore drawn from (600 - 300) / 15 =
    // 20 and ends at 1800, which makes it 1200 / 15 = 80 high. One that lies wholly in the header
    // or the footer disappears.
    const struct {
        long number, top, bottom;
        const char* drawnTop; // null when nothing is drawn
        const char* drawnHeight;
    } cases[] = {
        {2, 0, 300},
        {2, 1800, 2400},
        {2, 150, 600, "0", "20"},
        {2, 600, 2400, "20", "80"},
        {1, 150, 2400, "10", "110"},
        {3, 600, 3000, "20", "120"},
    };
    for (const auto& [number, top, bottom, drawnTop, drawnHeight] : cases) {
        PageSpec page = PageOfThree(number);
        page.boxes = {Box({0, top, 3000, bottom})};
        page.lines = {Line({0, top, 0, bottom})};
        const std::string body = RenderedContent(MakeContinuousRenderer(), MakePage(page));
        const std::string drawings = body.substr(0, body.find("z-index:3;"));

        // The box and the line share their top and bottom, so each value is expected twice, or not
        // at all.
        const auto both = [](const char* text) { return std::vector<std::string>(text ? 2 : 0, text ? text : ""); };
        EXPECT_EQ(Between(drawings, ";top:", "px"), both(drawnTop));
        EXPECT_EQ(Between(drawings, ";height:", "px"), both(drawnHeight));
        // Cutting must not show in the report's own object, which may be rendered again.
        EXPECT_EQ(Get(page.lines[0], &IReportLineObject::get_Top), top);
        EXPECT_EQ(Get(page.lines[0], &IReportLineObject::get_Bottom), bottom);
    }
}

TEST(ContinuousLayout, PutsABoxBackAfterAFailure)
{
    PageSpec page = PageOfThree(2);
    // This box reaches into the footer that page 2 drops, so it has to be cut, and the failure
    // comes while it is being drawn.
    page.boxes = {Box({0, 600, 3000, 2400})};
    const FailCall fault("get_LineStyle");
    EXPECT_EQ(RenderFailure(MakeContinuousRenderer(), MakePage(page)), (Failure{E_FAIL, "RenderContent failed"}));
    EXPECT_EQ(Get(page.boxes[0], &IReportBoxObject::get_Top), 600);
    EXPECT_EQ(Get(page.boxes[0], &IReportBoxObject::get_Bottom), 2400);
}

} // namespace
} // namespace folvane::test
