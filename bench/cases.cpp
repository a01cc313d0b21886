/*
 * Defines the benchmark's workloads as pairs of factories: one builds a content of a given size,
 * the other a renderer set up for one request. FieldPage varies one grid of fields so that a case
 * can stress colours or uneven edges, and PageCase binds such a page to an output schema. Cases
 * gathers these with the tree and grid cases; ChartPage builds a page outside that list.
 */
#include "cases.h"
#include "engine/samples/sales_artwork.h"

#include <random>

namespace folvane::bench {

using namespace sample;

namespace {

enum class Variety { None, OwnColors, RaggedEdges };

/// Rows of ten one-line fields in four fonts, each with its own text, font object and border object.
ComPtr<IUnknown> FieldPage(long objects, Variety variety)
{
    constexpr long kColumns = 10;
    constexpr long kColumnWidth = 2100;
    constexpr long kRowHeight = 300;
    constexpr long kMostRaggedTwips = 300;
    const FontSpec fonts[] = {
        {}, {.bold = true}, {.family = L"Times New Roman", .size = 220}, {.family = L"Verdana", .italic = true}};

    // The default seed is fixed, so equal arguments give the same page in each run.
    std::minstd_rand random;
    const auto jitter = [&] {
        return variety == Variety::RaggedEdges ? static_cast<long>(random() % (kMostRaggedTwips + 1)) : 0;
    };

    // Rows come from an integer division, so 2005 objects give 200 rows and 2000 fields.
    PageSpec page = {.width = kColumns * kColumnWidth, .height = objects / kColumns * kRowHeight};
    for (long row = 0; row < objects / kColumns; ++row) {
        SectionSpec& section = page.sections.emplace_back(SectionSpec{.height = kRowHeight});
        for (long column = 0; column < kColumns; ++column) {
            FontSpec font = fonts[(row + column) % std::size(fonts)];
            if (variety == Variety::OwnColors)
                font.color = row * kColumns + column;
            // With ragged edges, left edges move by 0 to 300 twips and widths run from 1500 to
            // 1800, so a field ends at most 2100 twips after its column starts and never overlaps
            // its neighbour.
            section.objects.push_back(
                Field({.at = {column * kColumnWidth + jitter(), 0, kColumnWidth - 2 * kMostRaggedTwips + jitter(), 240},
                       .text = L"Row " + std::to_wstring(row) + L" & col " + std::to_wstring(column),
                       .font = font}));
        }
    }
    return MakePage(page);
}

Case PageCase(const char* name, TavirelHtmlOutputSchema schema, Variety variety, double targetUnits)
{
    return {name, [=](long objects) { return FieldPage(objects, variety); }, [=] { return PageRenderer(schema); },
            targetUnits};
}

} // namespace

ComPtr<IReportPageRenderer> PageRenderer(TavirelHtmlOutputSchema schema)
{
    auto renderer = CreateRendererFor<IReportPageRenderer>(CLSID_ReportPageRenderer, BrowserIE6Up);
    CheckHResult(renderer->put_OutputSchema(schema));
    return renderer;
}

ComPtr<IUnknown> ChartPage(SIZE pixels)
{
    // A twip is 1/1440 inch, so 96 dpi gives 1440 / 96 = 15, and 1000 by 700 pixels become 15000
    // by 10500 twips.
    constexpr long kTwipsPerPixel = 15;
    const SIZE size = {pixels.cx * kTwipsPerPixel, pixels.cy * kTwipsPerPixel};
    return MakePage({.width = size.cx,
                     .height = size.cy,
                     .sections = {{.height = size.cy,
                                   .objects = {Graph({.at = {0, 0, size.cx, size.cy}, .drillDown = {.enabled = true}},
                                                     SalesByRegionChart(size))}}}});
}

const std::vector<Case>& Cases()
{
    // The plain page stays first: main.cpp takes the front case for its memory and thread
    // measurements.
    static const std::vector<Case> cases = {
        PageCase("html40", TavirelHtmlOutputSchema_Html40, Variety::None, 38),
        PageCase("html40-styles", TavirelHtmlOutputSchema_Html40, Variety::OwnColors, 60),
        PageCase("html32", TavirelHtmlOutputSchema_Html32, Variety::None, 60),
        PageCase("html32-ragged", TavirelHtmlOutputSchema_Html32, Variety::RaggedEdges, 80),
        TreeCase(),
        GridCase(),
    };
    return cases;
}

} // namespace folvane::bench
