/*
 * Checks what a page renderer keeps and reports apart from its markup: property defaults, the
 * answers to null pointers, sizes in pixels, the zoom of a writer that the host supplies, and the
 * description of the last page. The later tests render specified pages and then read the
 * properties, as several of these have no value until a render has taken place.
 */
#include "support/page_bench.h"

namespace folvane::test {
namespace {

using Page = IReportPageRenderer;

TEST(PageProperties, HaveTheirDefaultsAndTheirOwnAnswersToOddArguments)
{
    const auto renderer = Create<Page>(CLSID_ReportPageRenderer);
    // Pointers to members let one loop run each pair of accessors. The error for a null pointer is
    // part of the row because it differs: E_POINTER for the first flag, E_INVALIDARG for the other
    // two.
    const struct {
        HRESULT (Page::*get)(VARIANT_BOOL*);
        HRESULT (Page::*put)(VARIANT_BOOL);
        VARIANT_BOOL initial;
        HRESULT forNull;
    } flags[] = {
        {&Page::get_NeedRenderPageSection, &Page::put_NeedRenderPageSection, VARIANT_TRUE, E_POINTER},
        {&Page::get_ShowAllPageIds, &Page::put_ShowAllPageIds, VARIANT_FALSE, E_INVALIDARG},
        {&Page::get_IsForReportPart, &Page::put_IsForReportPart, VARIANT_FALSE, E_INVALIDARG},
    };
    for (const auto& flag : flags) {
        EXPECT_EQ(Get(renderer, flag.get), flag.initial);
        (*renderer.*flag.put)(1);
        // The value put was 1, which is neither VARIANT_TRUE nor VARIANT_FALSE. The first flag
        // takes it as false and the other two as true, so each ends up opposite to its initial
        // value.
        EXPECT_EQ(Get(renderer, flag.get), ToVariantBool(!flag.initial));
        EXPECT_EQ((*renderer.*flag.get)(nullptr), flag.forNull);
    }
    for (const auto number : {&Page::get_PageXOffset, &Page::get_PageYOffset, &Page::get_HtmlPageHeight,
                              &Page::get_HtmlPageWidth, &Page::get_PageNumber}) {
        EXPECT_EQ(Get(renderer, number), 0);
        EXPECT_EQ((*renderer.*number)(nullptr), E_INVALIDARG);
    }
    EXPECT_FALSE(Get(renderer, &Page::get_PageInfo));
    EXPECT_EQ(renderer->get_PageInfo(nullptr), E_POINTER);
    EXPECT_EQ(Get(renderer, &Page::get_DataContext).Get(), nullptr);
    EXPECT_EQ(renderer->get_DataContext(nullptr), E_POINTER);
}

TEST(PageProperties, GiveTheZoomedSizeInPixelsOnceThereIsAWriter)
{
    const auto renderer = MakePageRenderer();
    renderer->put_ZoomFactor(1.5);
    long pixels = 0;
    EXPECT_EQ(renderer->get_HtmlPageHeightInPixels(&pixels), E_FAIL);
    // The null pointer is reported even though there is no writer yet, so the argument is checked
    // first.
    EXPECT_EQ(renderer->get_HtmlPageWidthInPixels(nullptr), E_INVALIDARG);

    Render(renderer, MakePage({.sections = {{.width = 3000, .height = 15000}}}));
    // At 15 twips to a pixel, 15000 are 1000 pixels, and the zoom of 1.5 makes them 1500. The
    // width goes from 3000 twips through 200 pixels to 300.
    EXPECT_EQ(Get(renderer, &Page::get_HtmlPageHeightInPixels), 1500);
    EXPECT_EQ(Get(renderer, &Page::get_HtmlPageWidthInPixels), 300);
}

TEST(PageContentStep, ZoomsTheHostsWriterOnlyMeanwhile)
{
    const auto writer = Create<ITavirelHTMLTextWriter>(CLSID_TavirelHTMLTextWriter);
    const auto port = Require<ITavirelHTMLTextWriterPort>(writer);
    port->put_ZoomFactor(2);
    const auto renderer = MakePageRenderer();
    renderer->put_HTMLTextWriter(writer.Get());
    renderer->put_ZoomFactor(0.5);
    const auto page = MakePage({.sections = {{.width = 3000, .height = 300}}});

    // The renderer's zoom replaces the writer's own: 3000 twips are 200 pixels, and 0.5 makes them
    // 100. Multiplied with the writer's 2, they would have stayed 200.
    EXPECT_THAT(RenderedContent(renderer, page), HasSubstr("width:100px;height:10px;"));
    EXPECT_EQ(Get(port, &ITavirelHTMLTextWriterPort::get_ZoomFactor), 2);

    // The zoom has to be put back on the failing path too. The code of the fault does not get
    // through here; the caller sees E_FAIL.
    const FailCall fault("get_Top", E_ACCESSDENIED);
    EXPECT_EQ(RenderFailure(renderer, page), (Failure{E_FAIL, "RenderContent failed"}));
    EXPECT_EQ(Get(port, &ITavirelHTMLTextWriterPort::get_ZoomFactor), 2);
}

TEST(PageInfo, DescribesTheLastPageInEverySchemaAndOutlivesTheRenderer)
{
    // The length is given because the name contains a null character, at which the constructor
    // would otherwise stop.
    const PageSpec first = {.number = 3,
                            .reportName = std::wstring(L"a\0b", 3),
                            .drillDownContext = MakeDrillDownContext(),
                            .subreportContext = MakeSubreportContext(),
                            .sections = {{}}};
    auto renderer = MakePageRenderer();
    // This schema yields no markup for the page, yet the page is described all the same.
    renderer->put_OutputSchema(TavirelHtmlOutputSchema_cHtml);
    EXPECT_EQ(Rendered(renderer, MakePage(first)), "");
    const auto info = Get(renderer, &Page::get_PageInfo);

    // Neither other content nor a page that cannot be described replaces it.
    Render(renderer, MakeGroupTree());
    EXPECT_EQ(Get(renderer, &Page::get_PageNumber), 3);
    {
        const FailCall fault("get_SubreportContext");
        EXPECT_EQ(RenderFailure(renderer, MakePage()), (Failure{E_FAIL, "RenderContent failed"}));
    }
    EXPECT_EQ(Get(renderer, &Page::get_PageInfo), info);

    // The new page gets a description of its own; the object in info must go on describing the
    // first page, even after the renderer is released.
    Render(renderer, MakePage());
    EXPECT_FALSE(Get(Get(renderer, &Page::get_PageInfo), &IOTVPageInfo::get_DrillDownContext));
    renderer = nullptr;

    const Bstr name = Get(info, &IOTVPageInfo::get_ReportName);
    // Built with the length of the BSTR, since reading up to the first null would give just the
    // letter a.
    EXPECT_EQ(std::wstring(name.Get(), SysStringLen(name.Get())), first.reportName);
    EXPECT_EQ(Get(info, &IOTVPageInfo::get_DrillDownContext), first.drillDownContext);
    EXPECT_EQ(Get(info, &IOTVPageInfo::get_SubreportContext), first.subreportContext);
}

} // namespace
} // namespace folvane::test
