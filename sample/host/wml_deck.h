#pragma once

#include "host/site.h"

namespace folvane::sample {

/// A renderer for a WML phone. Phones run no script, so commands are plain addresses.
inline ComPtr<IReportMobileRenderer> CreateWmlRenderer(const Site& site)
{
    const auto renderer = Create<IReportMobileRenderer>(CLSID_ReportMobileRenderer);
    CheckHResult(renderer->put_Device(MakeDevice(BrowserUnidentified, L"text/vnd.wap.wml").Get()));
    CheckHResult(renderer->put_OutputSchema(TavirelHtmlOutputSchema_Wml));
    Put(renderer, &IReportRenderBase::put_CommandPrefix, L"parts.wml?report=sales&");
    site.ServeImages(renderer);
    return renderer;
}

/// The library writes what stands in a card's paragraph, and uses one entity that XML does not know.
inline std::wstring WmlDeck(const std::wstring& parts)
{
    return L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE wml [<!ENTITY nbsp \"&#160;\">]>\n"
           L"<wml><card id=\"parts\"><p>" +
           parts + L"</p></card></wml>\n";
}

} // namespace folvane::sample
