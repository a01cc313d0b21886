#include "engine/samples/sales_navigation.h"
#include "engine/samples/sales_report.h"
#include "host/navigation.h"
#include "host/sample_pages.h"

namespace folvane::sample {

namespace {

/// The report's markup in a positioned element of its size. A renderer serves one request.
std::wstring ReportPane(const Site& site, const ComPtr<ITavirelReportDeviceInfo>& device)
{
    const auto renderer = Create<IReportPageRenderer>(CLSID_ReportPageRenderer);
    CheckHResult(renderer->put_Device(device.Get()));
    SendCommandsToScript(renderer);
    site.ServeImages(renderer);

    const auto page = SalesReport();
    const std::wstring markup = Render(renderer, page);
    // The renderer has added the width of each subreport to that of the page.
    CheckHResult(renderer->put_HtmlPageWidth(Get(page, &IReportPageContent::get_PageWidth)));
    const long width = Get(renderer, &IReportPageRenderer::get_HtmlPageWidthInPixels);
    const long height = Get(renderer, &IReportPageRenderer::get_HtmlPageHeightInPixels);
    return L"<main class=\"report\" style=\"width:" + std::to_wstring(width) + L"px;height:" + std::to_wstring(height) +
           L"px\"><div class=\"tavirelstyle\">" + markup + L"</div></main>";
}

/// The same report as one table, for browsers without style sheets. It takes the width that it is given.
std::wstring ReportTable(const Site& site)
{
    const auto renderer = CreateRendererFor<IReportPageRenderer>(CLSID_ReportPageRenderer);
    CheckHResult(renderer->put_OutputSchema(TavirelHtmlOutputSchema_Html32));
    site.ServeImages(renderer);
    return L"<main style=\"width:800px;margin:0 auto\">" + Render(renderer, SalesReport()) + L"</main>";
}

/// The toolbar on top, the group tree at the left with its second group expanded, and the report beside it.
std::wstring ViewerPage(const Site& site, const std::wstring& toolbar, TreeForm treeForm)
{
    return L"<div class=\"viewer\"><header>" + toolbar + L"</header>\n<nav><h2>Groups</h2>" +
           RenderGroupTree(SalesGroupTree(), treeForm, L"1") + L"</nav>\n" +
           ReportPane(site, MakeDevice(BrowserMozilla1_4Up)) + L"</div>";
}

} // namespace

void AddReportPages(Site& site)
{
    const std::wstring toolbar = RenderNavigation(CLSID_ToolbarRenderer, ViewerToolbar());
    const std::wstring menus = kMenuScript + RenderNavigation(CLSID_MenuToolbarRenderer, ViewerMenus());
    site.AddPage(L"viewer.html", L"Report viewer", ViewerPage(site, toolbar, TreeForm::Script));
    site.AddPage(L"tree-table.html", L"The viewer with a tree of tables", ViewerPage(site, toolbar, TreeForm::Table));
    site.AddPage(L"menu.html", L"The viewer with menus", ViewerPage(site, menus, TreeForm::Menu));
    site.AddPage(L"page-unidentified.html", L"The report for an unidentified browser", ReportPane(site, nullptr));
    site.AddPage(L"page-html32.html", L"The report as an HTML 3.2 table", ReportTable(site));
}

} // namespace folvane::sample
