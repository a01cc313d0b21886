/*
 * Adds a page of search results and sales records, both drawn as grids, and a page of credits.
 */
#include "engine/samples/sales_navigation.h"
#include "host/navigation.h"
#include "host/sample_pages.h"

namespace folvane::sample {

namespace {

// Each call makes a renderer of its own, so two grids on one page share no state.
std::wstring Grid(const ComPtr<ISearchResultsContent>& results)
{
    return L"<section class=\"results\">" + RenderNavigation(CLSID_TVGridRenderer, results) + L"</section>\n";
}

std::wstring Credits()
{
    const auto renderer = CreateRendererFor<ICreditsRenderer>(CLSID_CreditsRenderer);
    CheckHResult(renderer->put_Width(640));
    CheckHResult(renderer->put_Height(480));
    // The credits take no content object, only the size set above.
    return Render(renderer, nullptr);
}

} // namespace

void AddNavigationPages(Site& site)
{
    site.AddPage(L"search.html", L"Search results and records", Grid(SearchCustomers(L"er")) + Grid(SalesRecords()));
    site.AddPage(L"credits.html", L"Credits", Credits());
}

} // namespace folvane::sample
