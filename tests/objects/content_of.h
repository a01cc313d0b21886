/*
 * Renders one object on an ObjectBench and returns the part of its markup that tests compare, with
 * shared options for the less common outputs; for WML the device is set on the bench before the
 * render.
 */
#pragma once

#include "support/object_bench.h"

namespace folvane::test {

inline const BenchOptions kUnidentified = {.browser = BrowserUnidentified};
inline const BenchOptions kSmartTag = {.role = ContentRole::SmartTag, .schema = TavirelHtmlOutputSchema_TVSmartTag};
inline const BenchOptions kCompactHtml = {.role = ContentRole::Mobile, .schema = TavirelHtmlOutputSchema_cHtml};

/// What stands inside the object's own element.
inline std::string ContentOf(ObjectBench& bench, const ObjectPtr& object)
{
    const std::string markup = bench.Render(object);
    // Cuts after the first ">" and before the last "</": "<div><p>a</p></div>" gives "<p>a</p>".
    const size_t start = markup.find('>') + 1;
    return markup.substr(start, markup.rfind("</") - start);
}

inline std::string ContentOf(const ObjectPtr& object, BenchOptions options = {})
{
    ObjectBench bench(std::move(options));
    return ContentOf(bench, object);
}

/// WML has no element for the object itself.
inline std::string WmlOf(const ObjectPtr& object)
{
    ObjectBench bench({.role = ContentRole::Mobile, .schema = TavirelHtmlOutputSchema_Wml});
    bench.Core().Properties().device = MakeDevice(BrowserUnidentified, L"text/vnd.wap.wml");
    return bench.Render(object);
}

} // namespace folvane::test
