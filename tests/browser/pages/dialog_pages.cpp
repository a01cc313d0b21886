// Dialogs that navigate in place of calling their opener, and one whose control name tries to break out of the script.

#include "host/dialogs.h"
#include "test_pages.h"

namespace folvane::sample {
namespace {

// test_dialogs.py has the same text.
const std::wstring kHostile = L"'\"\\</script><script>attacked=1</script>\r\n\u2028<!--<script>%1";

// The settings go to the caller's dialog and stay on it. The file name also serves as the page's
// title.
void AddNavigating(Site& site, const std::wstring& file, const ComPtr<IDialogRendererBase>& dialog,
                   const std::wstring& uri)
{
    Put(dialog, &IDialogRendererBase::put_URI, uri);
    CheckHResult(dialog->put_IsOwnForm(VARIANT_FALSE));
    AddDialog(site, file, file, dialog);
}

// kHostile stands above this object in the same file and is therefore initialised first, so the
// function can use it even if the constructor runs it at once.
const TestPages kPages([](Site& site) {
    site.AddPage(L"dialog-viewer.html", L"Viewer", L"<form></form>");

    // The address already has a query and a fragment, so a dialog that adds parameters meets both.
    const std::wstring uri = L"dialog-viewer.html?tb=old&id=7#top";
    const auto exportDialog = CreateViewerDialog(CLSID_ExportDialogRenderer, L"viewer");
    OfferFormats(exportDialog, {{.name = L"TavirelReports"}, {.name = L"RTF"}});
    AddNavigating(site, L"export-navigating.html", exportDialog, uri);
    AddNavigating(site, L"print-navigating.html", CreateViewerDialog(CLSID_PrintDialogRenderer, L"viewer"), uri);
    AddNavigating(site, L"records-navigating.html", CreateViewerDialog(CLSID_ExportRecordDialogRenderer, L"viewer"),
                  uri);

    const auto hostile = CreateViewerDialog(CLSID_PrintDialogRenderer, kHostile);
    // This has to come before the call below, which switches the same dialog object to navigating.
    AddDialog(site, L"print-hostile.html", L"Hostile name", hostile);
    // Here the hostile text is in the control name, the query and the fragment at once.
    AddNavigating(site, L"print-hostile-navigating.html", hostile,
                  L"dialog-viewer.html?q=" + kHostile + L"#" + kHostile);
});

} // namespace
} // namespace folvane::sample
