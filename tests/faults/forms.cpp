/*
 * Lists the renderer configurations that the fault tests render, each with the contents to feed
 * it. Small factories build on each other: Linking gives a renderer its device, script commands
 * and image prefix, and Page, Parts and Tree add settings of their own. The Form helpers only
 * store such a factory beside its contents. AllForms also runs while tests are being listed,
 * before COM starts, so no object may be created until a test calls makeRenderer.
 */
#include "faults/forms.h"

#include "framework/dispatch_sink.h"
#include "host/dialogs.h"
#include "support/support.h"

namespace folvane::test {

namespace {

using Renderer = ComPtr<IDispatch>;

constexpr double kZoom = 1.5;

/// Events are prepared only for a renderer that has a sink. This one allocates nothing itself.
class IdleSink : public DispatchSink {
    HRESULT OnEvent(const Event&) override { return S_OK; }
};

// Attaches the sink and hands back the same renderer, so it can wrap any factory's result.
Renderer WithSink(Renderer renderer)
{
    const auto container = Require<IConnectionPointContainer>(renderer);
    ComPtr<IConnectionPoint> point;
    CheckHResult(container->FindConnectionPoint(DIID__IFolvaneEvents, point.Put()));
    // The cookie is dropped because the sink is never detached. By COM's rules the connection
    // point holds its own reference, which keeps the sink alive after the temporary pointer here
    // is gone.
    DWORD cookie;
    CheckHResult(point->Advise(MakeObject<IdleSink>().Get(), &cookie));
    return renderer;
}

/// Without a browser, the renderer has to make its own device.
template <class Interface>
ComPtr<Interface> Linking(REFCLSID clsid, std::optional<BrowserType> browser = BrowserIE6Up)
{
    const auto renderer = Create<Interface>(clsid);
    // Only the two Unidentified forms pass an empty browser; the other callers get IE 6 by
    // default.
    if (browser)
        renderer->put_Device(MakeDevice(*browser).Get());
    SendCommandsToScript(renderer);
    Put(renderer, &Interface::put_ImagePrefix, L"images/");
    return renderer;
}

// All four page forms come through here, so they share the zoom and the offset and differ in
// schema, device and what ContinuousPageWithSink adds.
ComPtr<IReportPageRenderer> Page(TavirelHtmlOutputSchema schema, std::optional<BrowserType> browser = BrowserIE6Up)
{
    const auto renderer = Linking<IReportPageRenderer>(CLSID_ReportPageRenderer, browser);
    renderer->put_OutputSchema(schema);
    renderer->put_ZoomFactor(kZoom);
    renderer->put_PageXOffset(45);
    return renderer;
}

// Starts from the same HTML 4.0 page as the form "Page" and changes four more settings. The sink
// makes the render prepare its events too, so calls and allocations on that path can also be made
// to fail.
Renderer ContinuousPageWithSink()
{
    const auto renderer = Page(TavirelHtmlOutputSchema_Html40);
    renderer->put_NeedRenderPageSection(VARIANT_FALSE);
    renderer->put_ShowAllPageIds(VARIANT_TRUE);
    renderer->put_IsForReportPart(VARIANT_TRUE);
    renderer->put_RenderHTMLTag(VARIANT_TRUE);
    return WithSink(renderer);
}

// Serves the smart tag and mobile renderers as well, which are also driven through
// IReportPartsRenderer. The schema and the MIME type have to be chosen together, as with Wml and
// text/vnd.wap.wml.
Renderer Parts(REFCLSID clsid, TavirelHtmlOutputSchema schema, const wchar_t* mimeType)
{
    const auto renderer = Linking<IReportPartsRenderer>(clsid);
    // Replaces the device that Linking has just set, since Linking has no way to pass a MIME type.
    renderer->put_Device(MakeDevice(BrowserIE6Up, mimeType).Get());
    renderer->put_OutputSchema(schema);
    renderer->put_ZoomFactor(kZoom);
    renderer->put_IsDisplayTitle(VARIANT_TRUE);
    renderer->put_HasPrevButton(VARIANT_TRUE);
    renderer->put_HasNextButton(VARIANT_TRUE);
    return renderer;
}

Renderer Tree(Flag canUseScript, Flag isMenu)
{
    const auto renderer = Linking<IReportGroupTreeRenderer>(CLSID_ReportGroupTreeRenderer);
    renderer->put_CanUseScript(canUseScript);
    renderer->put_IsMenuFormat(isMenu);
    Put(renderer, &IReportGroupTreeRenderer::put_GroupPathToDisplay, L"0");
    return renderer;
}

// Does not go through Linking: these renderers are given neither a device nor an image prefix.
Renderer Prompt(REFCLSID clsid)
{
    const auto renderer = Create<IPromptInfoRenderer>(clsid);
    SendCommandsToScript(renderer);
    Put(renderer, &IPromptInfoRenderer::put_ControlName, L"viewer");
    renderer->put_ContentLCID(kGerman);
    return renderer;
}

Renderer Dialog(REFCLSID clsid, Flag isOwnForm)
{
    const auto dialog = CreateViewerDialog(clsid, L"viewer");
    dialog->put_IsOwnForm(isOwnForm);
    Put(dialog, &IDialogRendererBase::put_URI, L"https://reports.example/view?report=sales&page=2");
    // Formats are offered only to a dialog that answers to the export interface, so one factory
    // serves the print dialog too.
    if (Query<IExportDialogRenderer>(dialog))
        OfferFormats(dialog, {{.name = L"PDF"}, {.name = L"RecordToMSExcel"}});
    return dialog;
}

// Pages, parts, smart tags and the mobile forms all draw on the same report contents.
Form ReportForm(const char* name, std::function<Renderer()> makeRenderer)
{
    return {name, Family::Report, std::move(makeRenderer), ReportContents()};
}

Form PartsForm(const char* name, CLSID clsid, TavirelHtmlOutputSchema schema, const wchar_t* mimeType = L"text/html")
{
    // The lambda outlives this call, so it captures by value. For mimeType that copies only the
    // pointer, so callers must pass a string that lives as long as the form, such as a literal.
    return ReportForm(name, [=] { return Parts(clsid, schema, mimeType); });
}

/// HTML 3.2 lays out a subreport's content only on a page. Among parts it is an error without any fault.
Form Html32PartsForm()
{
    Form form = PartsForm("Html32Parts", CLSID_ReportPartsRenderer, TavirelHtmlOutputSchema_Html32);
    // The content is found by its shared name constant. If the list used another name for it,
    // nothing would be erased here, and this form would fail even in a render without a fault.
    std::erase_if(form.contents, [](const NamedContent& content) { return content.name == kInPlaceSubreport; });
    return form;
}

Form TreeForm(const char* name, Flag canUseScript, Flag isMenu)
{
    return {name, Family::GroupTree, [=] { return Tree(canUseScript, isMenu); }, GroupTreeContents()};
}

Form ToolbarForm(const char* name, std::function<Renderer()> makeRenderer)
{
    return {name, Family::Toolbar, std::move(makeRenderer), ToolbarContents()};
}

// Any family other than Logon gets the parameter contents, so only Logon and Parameters make sense
// here.
Form PromptForm(const char* name, Family family, CLSID clsid)
{
    return {name, family, [=] { return Prompt(clsid); },
            family == Family::Logon ? LogonContents() : ParameterContents()};
}

// The list holds one entry that makes a null pointer instead of being empty: the tests loop over a
// form's contents, and with no entry they would never render the form.
Form FormWithoutContent(const char* name, std::function<Renderer()> makeRenderer)
{
    return {name, Family::Dialog, std::move(makeRenderer), {{"no content", [] { return ComPtr<IUnknown>(); }}}};
}

} // namespace

// The names are keys, not just labels. The engine guide test picks its forms by name and checks
// that it found as many as it asked for, so a form it lists cannot be renamed here alone. Names
// also go into generated test names, where other characters than letters and digits become
// underscores, so they must stay distinct.
std::vector<Form> AllForms()
{
    return {
        ReportForm("Page", [] { return Page(TavirelHtmlOutputSchema_Html40); }),
        ReportForm("ContinuousPageWithSink", ContinuousPageWithSink),
        ReportForm("UnidentifiedPage", [] { return Page(TavirelHtmlOutputSchema_Html40, std::nullopt); }),
        ReportForm("Html32Page", [] { return Page(TavirelHtmlOutputSchema_Html32); }),
        PartsForm("Parts", CLSID_ReportPartsRenderer, TavirelHtmlOutputSchema_Html40),
        Html32PartsForm(),
        PartsForm("SmartTag", CLSID_ReportSmartTagRenderer, TavirelHtmlOutputSchema_TVSmartTag, L"text/tvsmarttag"),
        PartsForm("Wml", CLSID_ReportMobileRenderer, TavirelHtmlOutputSchema_Wml, L"text/vnd.wap.wml"),
        PartsForm("CHtml", CLSID_ReportMobileRenderer, TavirelHtmlOutputSchema_cHtml, L"text/chtml"),
        TreeForm("ScriptTree", true, false),
        TreeForm("PlainTree", false, false),
        TreeForm("MenuTree", true, true),
        ToolbarForm("ToolbarWithSink", [] { return WithSink(Linking<IToolbarRenderer>(CLSID_ToolbarRenderer)); }),
        ToolbarForm("UnidentifiedToolbar", [] { return Linking<IToolbarRenderer>(CLSID_ToolbarRenderer, {}); }),
        ToolbarForm("MenuToolbar", [] { return Linking<IToolbarRenderer>(CLSID_MenuToolbarRenderer); }),
        {"SearchResults", Family::SearchResults, [] { return Linking<ITVGridRenderer>(CLSID_TVGridRenderer); },
         SearchResultsContents()},
        PromptForm("Logon", Family::Logon, CLSID_DatabaseLogonRenderer),
        PromptForm("CHtmlLogon", Family::Logon, CLSID_SimpleCHtmlDatabaseLogonRenderer),
        PromptForm("Parameters", Family::Parameters, CLSID_ParameterFieldsRenderer),
        PromptForm("CHtmlParameters", Family::Parameters, CLSID_SimpleCHtmlParameterFieldsRenderer),
        FormWithoutContent("Credits", [] { return Linking<ICreditsRenderer>(CLSID_CreditsRenderer); }),
        FormWithoutContent("ExportDialog", [] { return Dialog(CLSID_ExportDialogRenderer, false); }),
        FormWithoutContent("ExportRecordDialog", [] { return Dialog(CLSID_ExportRecordDialogRenderer, true); }),
        FormWithoutContent("PrintDialog", [] { return Dialog(CLSID_PrintDialogRenderer, false); }),
    };
}

} // namespace folvane::test
