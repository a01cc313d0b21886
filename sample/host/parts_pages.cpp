/*
 * Renders the same sales parts for four kinds of client: HTML 4.0, compact HTML, smart tags and
 * WML. PartsPane sets up a renderer and wraps its output for the three HTML pages, while the WML
 * deck has its own renderer and wrapper. Both ways go through RenderParts.
 */
#include "engine/samples/sales_parts.h"
#include "host/sample_pages.h"
#include "host/wml_deck.h"

namespace folvane::sample {

namespace {

// Renders at once, so the schema and the image source have to be set before this call.
std::wstring RenderParts(const ComPtr<IReportPartsRenderer>& renderer)
{
    CheckHResult(renderer->put_IsDisplayTitle(VARIANT_TRUE));
    CheckHResult(renderer->put_HasPrevButton(VARIANT_TRUE));
    CheckHResult(renderer->put_HasNextButton(VARIANT_TRUE));
    return Render(renderer, SalesParts());
}

/// `look` is a class of assets/parts.css.
std::wstring PartsPane(const Site& site, REFCLSID clsid, TavirelHtmlOutputSchema schema, const std::wstring& look)
{
    // The class and the schema vary, but the device is the default browser for every pane.
    const auto renderer = CreateRendererFor<IReportPartsRenderer>(clsid);
    CheckHResult(renderer->put_OutputSchema(schema));
    site.ServeImages(renderer);
    return L"<link rel=\"stylesheet\" href=\"parts.css\">\n<div class=\"parts " + look + L"\">" +
           RenderParts(renderer) + L"</div>";
}

} // namespace

void AddPartsPages(Site& site)
{
    site.AddPage(L"parts.html", L"Report parts",
                 PartsPane(site, CLSID_ReportPartsRenderer, TavirelHtmlOutputSchema_Html40, L"tavirelpartstyle"));
    site.AddPage(L"parts-chtml.html", L"Report parts in compact HTML",
                 PartsPane(site, CLSID_ReportMobileRenderer, TavirelHtmlOutputSchema_cHtml, L"phone"));
    // The script comes after the pane, so the pane's elements exist when it runs.
    site.AddPage(L"parts-smarttag.html", L"Report parts for a smart-tag client",
                 PartsPane(site, CLSID_ReportSmartTagRenderer, TavirelHtmlOutputSchema_TVSmartTag, L"smart-tag") +
                     L"\n<script src=\"shapes.js\"></script>");
    site.AddFile(L"parts.wml", L"Report parts as a WML deck", WmlDeck(RenderParts(CreateWmlRenderer(site))));
}

} // namespace folvane::sample
