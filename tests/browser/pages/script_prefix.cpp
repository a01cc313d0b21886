// A report's commands behind a "javascript:" prefix, one link or handler for each kind of value, for
// test_script_prefix.py.

#include "engine/sample_engine.h"
#include "host/hosting.h"
#include "test_pages.h"

namespace folvane::sample {
namespace {

// What a host must take apart: the query's own characters, a percent code, a quote and a letter outside ASCII.
// test_script_prefix.py has it too.
constexpr wchar_t kValue[] = L"a&b=9#f%20+c:d'\u00E9";

ComPtr<IReportPageContent> LinkedObjects()
{
    const ObjectSpec drilled = {
        .at = {0, 0, 3000, 300},
        .text = L"drill",
        .name = kValue,
        .drillDown = {.branch = kValue, .name = kValue, .groupNamePath = kValue},
        .bookmark = {.objectName = kValue, .isLink = false},
    };
    const ObjectSpec bookmarked = {
        .at = {0, 300, 3000, 300},
        .text = L"bookmark",
        .bookmark = {.objectName = kValue, .dataContext = kValue, .reportUri = kValue},
    };
    const auto inside = PageOf({Text({.text = L"inside"})});
    return MakePage(
        {.sections = {{.height = 3000,
                       .objects = {
                           Field(drilled),
                           Field(bookmarked),
                           OnDemandSubreport({.at = {0, 600, 3000, 300}}, {.name = kValue}),
                           OnDemandSubreport({.at = {0, 900, 3000, 300}}, {.name = kValue, .linkText = L"context"}),
                           InPlaceSubreport({.at = {0, 1200, 3000, 600}}, {.name = kValue, .content = inside}),
                           InPlaceSubreport({.at = {0, 1800, 3000, 600}},
                                            {.name = kValue, .linkText = L"context", .content = inside}),
                       }}}});
}

const TestPages kPages([](Site& site) {
    const auto add = [&](const std::wstring& name, TavirelHtmlOutputSchema schema, BrowserType browser) {
        const auto renderer = CreateRendererFor<IReportPageRenderer>(CLSID_ReportPageRenderer, browser);
        CheckHResult(renderer->put_OutputSchema(schema));
        site.AddPage(L"script-prefix-" + name + L".html", L"Commands behind a script prefix",
                     L"<main class=\"report\" style=\"width:400px;height:300px\"><div class=\"tavirelstyle\">" +
                         Render(renderer, LinkedObjects()) + L"</div></main>");
    };
    // Of these, only the first gets the script escape in the values that it encodes for the browser.
    add(L"mozilla", TavirelHtmlOutputSchema_Html40, BrowserMozilla1_4Up);
    add(L"safari", TavirelHtmlOutputSchema_Html40, BrowserSafari1_2Up);
    add(L"html32", TavirelHtmlOutputSchema_Html32, BrowserSafari1_2Up);
});

} // namespace
} // namespace folvane::sample
