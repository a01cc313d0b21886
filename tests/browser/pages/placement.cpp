/*
 * Renders the same positioned objects at two zoom factors, one page for each, so that their places
 * can be measured in a browser. PlacedObjects builds the content, and the writer registered below
 * wraps its markup in the element with the class tavirelstyle.
 */
#include "engine/sample_engine.h"
#include "test_pages.h"

namespace folvane::sample {
namespace {

ComPtr<IReportPageContent> PlacedObjects()
{
    // A place is left, top, width and height. The number starts at 6007 and 1507, off the round
    // values of the others, and with 1493 by 293 it still ends at 7500 and 1800, so rounding shows
    // in its edges. The inner field ends at 1650 and 450 of its own page, within the 3000 by 600
    // of the subreport.
    return MakePage(
        {.sections = {
             {.height = 600, .objects = {Text({.at = {300, 150, 3000, 300}, .text = L"Heading", .name = L"text"})}},
             {.height = 3000,
              .objects = {Field({.at = {1440, 720, 2880, 360},
                                 .text = L"Framed",
                                 .font = {.family = L"Courier New",
                                          .size = 260,
                                          .bold = true,
                                          .italic = true,
                                          .color = RGB(200, 0, 0)},
                                 .border = {.all = ReportLineStyle_Single,
                                            .bottom = ReportLineStyle_Double,
                                            .color = RGB(0, 0, 255),
                                            .background = RGB(255, 255, 0)},
                                 .name = L"framed"}),
                          Number({.at = {6007, 1507, 1493, 293}, .text = L"12.50", .name = L"number"}),
                          InPlaceSubreport(
                              {.at = {3000, 2100, 3000, 600}},
                              {.content = PageOf(
                                   {Field({.at = {150, 150, 1500, 300}, .text = L"Inner", .name = L"inner"})})})}}}});
}

const TestPages kPages([](Site& site) {
    // The list takes its element type from the first entry, so that one has to spell out
    // std::pair; the second is converted to it.
    for (const auto& [file, zoom] : {std::pair(L"placement.html", 1.0), {L"placement-zoomed.html", 1.5}}) {
        const auto renderer = CreateRendererFor<IReportPageRenderer>(CLSID_ReportPageRenderer);
        CheckHResult(renderer->put_ZoomFactor(zoom));
        CheckHResult(renderer->put_ShowAllPageIds(VARIANT_TRUE));
        site.AddPage(file, L"Placement",
                     L"<div class=\"tavirelstyle\">" + Render(renderer, PlacedObjects()) + L"</div>");
    }
});

} // namespace
} // namespace folvane::sample
