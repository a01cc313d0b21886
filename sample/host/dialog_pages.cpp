// The export, print and record-export dialogs, and a page that opens them.

#include "host/dialogs.h"
#include "host/sample_pages.h"

namespace folvane::sample {

namespace {

constexpr wchar_t kControlName[] = L"viewer";

// A dialog looks for the form whose id is the control name and "TavirelForm".
constexpr wchar_t kOpener[] = LR"html(<form id="viewerTavirelForm" class="index">
<h1>Dialogs</h1>
<p>Each dialog hands its choice to this page. Browsers let it do so only when both come from a web server.</p>
<ul>
<li><a href="export.html" onclick="return openDialog(this.href)">Export</a></li>
<li><a href="print.html" onclick="return openDialog(this.href)">Print</a></li>
<li><a href="export-records.html" onclick="return openDialog(this.href)">Export records</a></li>
</ul>
</form>)html";

} // namespace

void AddDialogPages(Site& site)
{
    site.AddPage(L"dialogs.html", L"A page that opens the dialogs", kOpener);

    const auto exportDialog = CreateViewerDialog(CLSID_ExportDialogRenderer, kControlName);
    OfferFormats(exportDialog, {{.name = L"PDF"}, {.name = L"MSExcel"}, {.name = L"MSWord"}, {.name = L"RTF"}});
    AddDialog(site, L"export.html", L"Export dialog", exportDialog);

    AddDialog(site, L"print.html", L"Print dialog", CreateViewerDialog(CLSID_PrintDialogRenderer, kControlName));
    AddDialog(site, L"export-records.html", L"Record export dialog",
              CreateViewerDialog(CLSID_ExportRecordDialogRenderer, kControlName));
}

} // namespace folvane::sample
