/*
 * Checks the HTML pages of the three dialogs for printing, exporting a report and exporting
 * records. One test compares a whole page, and others use Between to cut out the part in question,
 * with shared fragments for the markup that the dialogs have in common. The remaining tests cover
 * the formats offered through a property bag, the language, the two ways of submitting, the
 * escaping of names and paths, and the COM interfaces.
 */
#include "host/dialogs.h"
#include "support/support.h"

namespace folvane::test {
namespace {

const std::string kRuler = "<TR><TD><hr class='tvexportruler'></TD></TR>";
// Opens a row, a table and a label cell that it does not close, so the text that follows has to
// close them.
const std::string kLabelStart =
    "<TR><TD align='left'><table width='100%' border='0'><tr><td width='35%'><span class='tvexportmessage'>";
// Stops inside the select tag, because the dialogs differ there: the export dialog adds an
// onchange handler, while the record dialog closes the tag at once.
const std::string kFormatListStart = kLabelStart +
                                     "<label for='exportformatlist'>File Format:</label></span></td>"
                                     "<td align='left' width='65%' class='tvexportselect'>"
                                     "<select id='exportformatlist' class='tvexportselect' name='exportformat'";
const std::string kFormatListEnd = "</select></td></tr></table></TD></TR>" + kRuler;
// The entry with an empty value, selected as long as no format is preselected. The script of the
// page compares with that empty value to ask for a choice.
const std::string kChooseFormat = "<option selected value=''>Choose Format</option>";

// Cuts out the text from the first occurrence of one marker to the next occurrence of the other.
// Without the first marker it returns a message with the whole page, so that the failed comparison
// shows what was there.
std::string Between(const std::string& page, const std::string& before, const std::string& after)
{
    const size_t found = page.find(before);
    if (found == page.npos)
        return "no " + before + " in " + page;
    const size_t start = found + before.size();
    // If the second marker is missing, find returns npos; the count is then larger than what
    // remains, and substr gives the rest of the page.
    return page.substr(start, page.find(after, start) - start);
}

// The end marker reaches into the page range label, so the list is found only if that label
// follows it directly. Otherwise the rest of the page is returned and the comparison fails.
std::string Options(const ComPtr<IDialogRendererBase>& exportDialog)
{
    return Between(Rendered(exportDialog, nullptr), kFormatListStart + " onchange='checkDisableRange();'>",
                   kFormatListEnd + kLabelStart + "Page Range:");
}

TEST(PrintDialog, WritesAWholePageWithNothingSet)
{
    // With nothing set, both file paths are empty attributes, and the event goes to an empty name.
    // The format is fixed to PDF, since this dialog has no list of formats, but the script still
    // checks for one. Some script lines end in a lone carriage return, and the comparison is
    // exact.
    EXPECT_EQ(
        Rendered(Create<IDialogRendererBase>(CLSID_PrintDialogRenderer), nullptr),
        "<HTML><HEAD><TITLE>Print Report</TITLE>\r<link rel='stylesheet' type='text/css' href=''>"
        "<script type='text/javascript' src=''></script><script type='text/javascript'>"
        "function checkValuesAndSubmit() {"
        "if (document.forms['dlgform'].isRange != null && document.forms['dlgform'].isRange[1].checked) {"
        "if (!isValidNumber(document.forms['dlgform'].from.value) || "
        "!isValidNumber(document.forms['dlgform'].to.value) || "
        "(parseInt(document.forms['dlgform'].from.value, 10) > parseInt(document.forms['dlgform'].to.value, 10))) "
        "{alert('The page range value(s) are incorrect.  Please enter a valid page range.');return;} } "
        "if (document.forms['dlgform'].exportformat != null && document.forms['dlgform'].exportformat.value == '') "
        "{alert('Please select an Export format from the list.');return;} "
        "\twindow.opener.document.getElementById('TavirelForm').target = '_self';\r"
        "\twindow.opener.TavirelEvent('','tb=tvexport&text=PDF"
        "&range=' + document.forms['dlgform'].isRange[1].checked + '"
        "&from=' + document.forms['dlgform'].from.value + '&to=' + document.forms['dlgform'].to.value);"
        "window.close();\r} </script></head>"
        "<body class='tvexportpage' bottommargin='5' topmargin='5' onload='checkDisableRange();'><form name='dlgform'>"
        "<TABLE cellspacing='0' cellpadding='0' width='100%' height='100%' valign='bottom' halign='center' "
        "border='0'>" +
            kLabelStart +
            "Page Range:</span></td><td width='65%' align='left'><input type='radio' id='radio1' checked "
            "name='isRange' value='all' onclick='return toggleRangeFields(this);'/>"
            "<span class='tvexportmessage'><label for='radio1'>All</label></span></td></tr>"
            "<tr><td rowspan='2'>&nbsp;</td><td align='left'><input type='radio' id='radio2' "
            "name='isRange' value='selection' onclick='return toggleRangeFields(this);'/>"
            "<span class='tvexportmessage'><label for='radio2'>Pages:</label></span></td></tr>"
            "<tr><td>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"
            "<span class='tvexportmessage'><label for='from'>From:</label></span>&nbsp;&nbsp;"
            "<input class='tvexporttextbox' type='text' width='20' size='6' maxlength='6' name='from' value='1'>"
            "&nbsp;&nbsp;<span class='tvexportmessage'><label for='to'>To:</label></span>&nbsp;&nbsp;"
            "<input class='tvexporttextbox' type='text' width='20' size='6' maxlength='6' name='to' value='1'>"
            "</td></tr></table></TD></TR>" +
            kRuler +
            "<TR><TD><table><tr><td><span class='tvexportmessage'>To Print:</span></td></tr>"
            "<tr><td><span class='tvexportmessage'>1.  In the next dialog box that appears, select the "
            "\"Open this file\" option, and click the OK button.</span></td></tr>"
            "<tr><td><span class='tvexportmessage'>2.  Click the printer icon on the Acrobat Reader Menu rather than "
            "the print button on your internet browser.</span></td></tr></table></TD></TR>" +
            kRuler +
            "<TR valign='top'><TD align='right'>"
            "<input class='tvexportbutton' type='button' value='OK' onclick='checkValuesAndSubmit();'/>&nbsp;&nbsp;"
            "<input class='tvexportbutton' type='button' value='Cancel' onclick='window.close();'/></TD></TR>"
            "</TABLE></form></body></html>\r\n");
}

TEST(ExportRecordDialog, HasThreeFixedFormatsAndARecordRange)
{
    // No formats are offered to this dialog, yet it lists three.
    const std::string page = Rendered(CreateViewerDialog(CLSID_ExportRecordDialogRenderer, L"v"), nullptr);
    EXPECT_EQ(Between(page, "<TITLE>", "</TITLE>"), "Export Record");
    // The name given to the dialog becomes the first argument of the event.
    EXPECT_EQ(Between(page, "TavirelEvent(", ");window.close()"),
              "'v','tb=tableexport&clienturl=' + window.opener.document.URL + '&text=' + getExportRecordFormat()");
    // The preselected range is the currently visible records, whereas the print dialog preselects
    // all pages.
    EXPECT_EQ(Between(page, "halign='center' border='0'>", "<TR valign='top'>"),
              kFormatListStart + ">" + kChooseFormat +
                  "<option value='MSExcel'>Microsoft Excel (97-2003)</option>"
                  "<option value='MSWord'>Microsoft Word (97-2003)</option><option value='HTML'>HTML</option>" +
                  kFormatListEnd + kLabelStart +
                  "Record Range:</span></td><td width='65%' align='left'>"
                  "<input type='radio' id='radio1' name='isRecRange' value='all' />"
                  "<span class='tvexportmessage'><label for='radio1'>All</label></span></td></tr>"
                  "<tr><td rowspan='2'>&nbsp;</td><td align='left'>"
                  "<input type='radio' id='radio2' checked name='isRecRange' value='selection' />"
                  "<span class='tvexportmessage'><label for='radio2'>Currently Visible</label></span></td></tr>"
                  "</table></TD></TR>" +
                  kRuler);
}

TEST(ExportDialog, ListsTheFormatsOfTheBagThatItHoldsNow)
{
    const auto dialog = CreateViewerDialog(CLSID_ExportDialogRenderer, L"v");
    // Offered in a mixed order to show that the dialog lists them in its own: RTF comes first here
    // and last in the page. HTML is offered too but gets no entry. TavirelReports is the selected
    // entry, and there is no request to choose a format.
    OfferFormats(dialog, {{L"RTF"},
                          {L"EditableRTF"},
                          {L"MSWord"},
                          {L"RecordToMSExcel"},
                          {L"MSExcel"},
                          {L"PDF"},
                          {L"TavirelReports"},
                          {L"HTML"}});
    EXPECT_EQ(Options(dialog), "<option selected value='TavirelReports'>Tavirel Reports (RPT)</option>"
                               "<option value='PDF'>PDF</option>"
                               "<option value='MSExcel'>Microsoft Excel (97-2003)</option>"
                               "<option value='RecordToMSExcel'>Microsoft Excel (97-2003) Data-Only</option>"
                               "<option value='MSWord'>Microsoft Word (97-2003)</option>"
                               "<option value='EditableRTF'>Microsoft Word (97-2003) - Editable</option>"
                               "<option value='RTF'>Rich Text Format (RTF)</option>");

    // The second bag replaces the first, so its formats are not added to the earlier ones. RTF is
    // marked with a raw 1, which is not VARIANT_TRUE, and is therefore not listed.
    OfferFormats(dialog, {{.name = L"PDF"}, {.name = L"RTF", .isPresent = Flag::Raw(1)}});
    EXPECT_EQ(Options(dialog), kChooseFormat + "<option value='PDF'>PDF</option>");

    ASSERT_EQ(Require<IExportDialogRenderer>(dialog)->put_AvailableFormats(nullptr), S_OK);
    // Handing over null releases the bag that the dialog held. The dialog itself is still alive,
    // so the count does not include it.
    EXPECT_EQ(LiveObjects(), 0);
    EXPECT_EQ(Options(dialog), kChooseFormat);
}

TEST(ExportDialog, FailsWithTheBag)
{
    const auto dialog = CreateViewerDialog(CLSID_ExportDialogRenderer, L"v");
    OfferFormats(dialog, {{.name = L"PDF"}});
    {
        // The failure is set for the fifth call of HasValue, so it strikes after some formats have
        // been looked up. Its code has to reach the caller unchanged, together with a description.
        const FailCall fault("HasValue", E_ACCESSDENIED, {.nth = 5});
        const Failure failure = RenderFailure(dialog, nullptr);
        EXPECT_EQ(failure.code, E_ACCESSDENIED);
        EXPECT_NE(failure.description, "");
    }
    // The bag is already stored in the dialog; that it lacks the needed interface shows when the
    // dialog is rendered.
    const RefuseInterface notABag(IID_IReportPropertyBag);
    EXPECT_EQ(RenderFailure(dialog, nullptr).code, E_NOINTERFACE);
}

TEST(ExportDialog, SpeaksTheLanguageOfTheProductLocale)
{
    const auto dialog = CreateViewerDialog(CLSID_ExportDialogRenderer, L"v");
    OfferFormats(dialog, {{.name = L"RTF"}});
    // The content locale alone must leave the dialog in English.
    dialog->put_ContentLCID(kGerman);
    EXPECT_THAT(Rendered(dialog, nullptr), HasSubstr("<TITLE>Export Report</TITLE>"));

    // MAKELCID puts the sort order in the bits above the language, so the German texts are found
    // only if the language is looked at apart from the rest of the identifier.
    dialog->put_ProductLCID(MAKELCID(kGerman, SORT_GERMAN_PHONE_BOOK));
    const std::string page = Rendered(dialog, nullptr);
    EXPECT_THAT(page, HasSubstr("<TITLE>Bericht exportieren</TITLE>"));
    // Quotes are escaped for the place where a text goes: with a backslash in a script string, as
    // here, and as a numeric reference in the attribute below.
    EXPECT_THAT(page, HasSubstr(R"(alert('Bitte ein Format aus der Liste \'Dateiformat\' wählen.');)"));
    EXPECT_THAT(page, HasSubstr("value='Lass&#39; es'"));
    EXPECT_EQ(Between(page, "'RTF'>", "</option>"), "Formatierter Text zum Weiterbea") << "cut to 31 characters";
}

TEST(Dialogs, NavigateToTheUriUnlessOwnFormIsExactlyTrue)
{
    const auto dialog = CreateViewerDialog(CLSID_ExportDialogRenderer, L"dlg");
    // The address already has a tb and a TavirelEventTarget, which must be replaced and not
    // repeated, while id is kept. The fragment has to move behind the values that the script adds,
    // since a browser does not send what follows it.
    Put(dialog, &IDialogRendererBase::put_URI, L"viewer.aspx?tb=old&id=7&TavirelEventTarget=old#top");
    // This 1 is not VARIANT_TRUE, so it reads back as false and the dialog navigates instead of
    // raising the event in its opener.
    dialog->put_IsOwnForm(1);
    EXPECT_EQ(Get(dialog, &IDialogRendererBase::get_IsOwnForm), VARIANT_FALSE);
    EXPECT_EQ(Between(Rendered(dialog, nullptr), "list.');return;} ", "} </script>"),
              "\twindow.location = 'viewer.aspx?TavirelEventTarget=dlg&id=7&tb=tvexport&'"
              " + 'from' + '=' + document.forms['dlgform'].from.value"
              " + '&' + 'range' + '=' + document.forms['dlgform'].isRange[1].checked"
              " + '&' + 'text' + '=' + document.forms['dlgform'].exportformat.value"
              " + '&' + 'to' + '=' + document.forms['dlgform'].to.value + '#top';\r");
}

TEST(Dialogs, KeepTheNameAndThePathsInTheirPlaces)
{
    // The name tries to leave a script string in three ways: with a quote, with the end tag of the
    // script and with a line break. The %2 looks like a placeholder and must come out as it went
    // in.
    const auto dialog = CreateViewerDialog(CLSID_PrintDialogRenderer, L"it's</script>\n%2");
    Put(dialog, &IDialogRendererBase::put_StyleSheetFilePath, L"ü'.css?a&b");
    // The quote and the brackets would end the attribute and the tag if they were not written as
    // references.
    Put(dialog, &IDialogRendererBase::put_JsFilePath, L"'><b>%6");
    const std::string page = Rendered(dialog, nullptr);
    EXPECT_THAT(page, HasSubstr(" href='&#252;&#39;.css?a&amp;b'>"));
    EXPECT_THAT(page, HasSubstr(" src='&#39;&gt;&lt;b&gt;%6'>"));
    // In the expected text the less-than sign is the escape x3C, so that no end tag stands in the
    // page while the script still reads the same character. The name is also put in front of the
    // form's id.
    EXPECT_THAT(page, HasSubstr(R"(getElementById('it\'s\x3C/script>\n%2TavirelForm'))"));
    EXPECT_THAT(page, HasSubstr(R"(TavirelEvent('it\'s\x3C/script>\n%2','tb=)"));
}

TEST(Dialogs, TakeNoContentOfferNoEventsAndReportErrorsForTheirDefaultInterface)
{
    // The same demands hold for the three classes; the one difference is the interface that errors
    // are reported for.
    for (const CLSID& clsid :
         {CLSID_ExportDialogRenderer, CLSID_PrintDialogRenderer, CLSID_ExportRecordDialogRenderer}) {
        const auto dialog = Create<IReportRenderBase>(clsid);
        EXPECT_EQ(RenderFailure(dialog, MakePropertyBag({})).code, E_INVALIDARG);
        // Content may be null, as the tests above show, so it is the null second argument that is
        // refused here.
        EXPECT_EQ(dialog->Render(nullptr, nullptr), E_INVALIDARG);
        EXPECT_FALSE(Query<IConnectionPointContainer>(dialog));

        // The export dialog answers for its own interface and says S_FALSE for the base interface,
        // although it implements that as well. The other two do the reverse.
        const bool isExport = clsid == CLSID_ExportDialogRenderer;
        const auto errors = Require<ISupportErrorInfo>(dialog);
        EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IExportDialogRenderer), isExport ? S_OK : S_FALSE);
        EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDialogRendererBase), isExport ? S_FALSE : S_OK);
    }
}

} // namespace
} // namespace folvane::test
