#pragma once

#include "support/support.h"

namespace folvane::test {

/// Without a command prefix, a page has neither script nor body tags.
inline ComPtr<IReportPageRenderer> MakePageRenderer(BrowserType browser = BrowserIE6Up,
                                                    std::wstring_view commandPrefix = {},
                                                    std::wstring_view commandSuffix = {})
{
    const auto renderer = Create<IReportPageRenderer>(CLSID_ReportPageRenderer);
    renderer->put_Device(MakeDevice(browser).Get());
    Put(renderer, &IReportRenderBase::put_CommandPrefix, commandPrefix);
    Put(renderer, &IReportRenderBase::put_CommandSuffix, commandSuffix);
    return renderer;
}

inline std::string BodyOf(const PageSpec& page, BrowserType browser = BrowserIE6Up)
{
    return RenderedContent(MakePageRenderer(browser), MakePage(page));
}

/// What stands between each `before` and the `after` that follows it.
inline std::vector<std::string> Between(std::string_view markup, std::string_view before, std::string_view after)
{
    std::vector<std::string> found;
    for (size_t start = 0; (start = markup.find(before, start)) != markup.npos;) {
        start += before.size();
        found.emplace_back(markup.substr(start, markup.find(after, start) - start));
    }
    return found;
}

} // namespace folvane::test
