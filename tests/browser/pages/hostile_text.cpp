// Every renderer in every setting, with a harmless text and with each hostile one, for test_hostile_text.py.

#include "engine/samples/uniform_text.h"
#include "host/dialogs.h"
#include "test_pages.h"

namespace folvane::sample {
namespace {

using namespace std::string_literals;

// The first is the harmless one: a number, since it also stands for sizes. Script that gets out calls hit().
const std::wstring kTexts[] = {
    L"10",
    // Out of a command that is in no script string, and out of attributes, comments and blocks.
    L"0:0};hit();// onclick=hit() \" onclick=\"hit()\" ' onclick='hit()' ></title></textarea></select></script></style>--!>-->"
    L"]]><img src=x onerror=hit()>&quot;&#39;&x;<!--<script>",
    // Out of script strings: as it is, through percent codes, and through a backslash that eats the closing quote.
    L"');hit();//\");hit();//\\');hit();//%27);hit();//%2527%22%5C%0A%\t27&#39;);hit();//\u2019\\",
    // Out of lines, style rules, menu records, templates and WML text. The NUL would cut off the markup.
    L"a\rb\nc\r\nd\u2028e\u2029\f;color:red;}p{color:red}/*:::!!@@ %1 %2 {0} {1} $(x) $& \xD800\x01\xFFFF\xDC00\xD800"
    L"\0\"'><b>"s,
};

// Between the cases, and between a case's name and its pages.
constexpr wchar_t kCaseEnd = L'\x1E';
// It stands before each page, so splitting a case at it gives the name and then one page per text,
// in the order of kTexts. None of the texts contains this character or kCaseEnd.
constexpr wchar_t kPageEnd = L'\x1F';

// One combination of output schema, browser and kind of command prefix. It labels the cases and
// makes the renderers for them.
struct Setting {
    TavirelHtmlOutputSchema schema;
    BrowserType browser;
    bool isScriptPrefix;

    std::wstring Name() const
    {
        // The leading comma lets the callers append this to the name of a case. All three members
        // take part, so no two combinations share a label.
        return L", schema " + std::to_wstring(schema) + L", browser " + std::to_wstring(browser) +
               (isScriptPrefix ? L", script prefix" : L", URL prefix");
    }

    // Each call creates a new renderer, so nothing set for one text carries over to the next.
    // Callers name a more specific interface when they need its properties.
    template <class Interface = IReportRenderBase>
    ComPtr<Interface> Renderer(REFCLSID clsid) const
    {
        constexpr const wchar_t* kMimeTypes[] = {L"text/html", L"text/html", L"text/chtml", L"text/vnd.wap.wml",
                                                 L"text/tvsmarttag"};
        const auto renderer = Create<Interface>(clsid);
        CheckHResult(renderer->put_OutputSchema(schema));
        // The schema picks the MIME type by position, counted from 1. A new schema needs its own
        // entry in the table, or the index runs past the end.
        CheckHResult(renderer->put_Device(MakeDevice(browser, kMimeTypes[schema - 1]).Get()));
        if (isScriptPrefix)
            SendCommandsToScript(renderer);
        else
            Put(renderer, &Interface::put_CommandPrefix, L"viewer.asp?");
        return renderer;
    }
};

// Gathers everything in one string: for each case its name, then a separator and the markup for
// each text, then the mark that ends the case.
class Cases {
public:
    /// `render` gives the markup for a text.
    template <class Render>
    void Add(const std::wstring& name, Render render)
    {
        // The function is called here for each text and is not kept. Callers depend on that,
        // because their lambdas capture locals and loop variables by reference.
        m_all += name;
        // The function has to return a string object. With a plain pointer, adding the separator
        // would move the pointer instead of joining text.
        for (const std::wstring& text : kTexts)
            m_all += kPageEnd + render(text);
        m_all += kCaseEnd;
    }

    const std::wstring& All() const noexcept { return m_all; }

private:
    std::wstring m_all;
};

// Adds four cases for a setting: the page renderer, and three renderers that share one interface
// and so one loop.
void AddReportCases(const Setting& setting, Cases& cases)
{
    cases.Add(L"page" + setting.Name(), [&](const std::wstring& text) {
        const auto renderer = setting.Renderer<IReportPageRenderer>(CLSID_ReportPageRenderer);
        CheckHResult(renderer->put_ShowAllPageIds(VARIANT_TRUE));
        Put(renderer, &IReportPageRenderer::put_DataContext, text);
        return Render(renderer, UniformPage(text));
    });
    // The first element is spelled out as a pair to fix the type; the braced ones follow it.
    for (const auto& [name, clsid] : {std::pair(L"parts", CLSID_ReportPartsRenderer),
                                      {L"smart tag", CLSID_ReportSmartTagRenderer},
                                      {L"mobile", CLSID_ReportMobileRenderer}}) {
        cases.Add(name + setting.Name(), [&](const std::wstring& text) {
            const auto renderer = setting.Renderer<IReportPartsRenderer>(clsid);
            CheckHResult(renderer->put_IsDisplayTitle(VARIANT_TRUE));
            CheckHResult(renderer->put_HasNextButton(VARIANT_TRUE));
            // In HTML 3.2 only the page renderer can show an in-place subreport.
            const bool isHtml32 = setting.schema == TavirelHtmlOutputSchema_Html32;
            return Render(renderer, isHtml32 ? UniformParts(text) : UniformPage(text));
        });
    }
}

// Adds eight cases for a setting: the group tree in three forms, and five renderers that need
// nothing beyond what Setting gives them.
void AddNavigationCases(const Setting& setting, Cases& cases)
{
    // Declared as a string, so that the comparisons below compare text and not pointers.
    for (const std::wstring form : {L"script", L"table", L"menu"}) {
        cases.Add(form + L" tree" + setting.Name(), [&](const std::wstring& text) {
            using Tree = IReportGroupTreeRenderer;
            const auto renderer = setting.Renderer<Tree>(CLSID_ReportGroupTreeRenderer);
            // The form's name sets both switches: "script" has script without the menu format,
            // "table" has neither, and "menu" has both.
            CheckHResult(renderer->put_CanUseScript(ToVariantBool(form != L"table")));
            CheckHResult(renderer->put_IsMenuFormat(ToVariantBool(form == L"menu")));
            // This path stays fixed while the selected node and the report name take the text.
            Put(renderer, &Tree::put_GroupPathToDisplay, L"0-0");
            Put(renderer, &Tree::put_PathToSelectedNode, text);
            Put(renderer, &Tree::put_ReportName, text);
            return Render(renderer, UniformGroupTree(text));
        });
    }
    const auto add = [&](const wchar_t* name, REFCLSID clsid, auto content) {
        // The content is built anew for each text, inside the call, from the function passed as
        // the last argument.
        cases.Add(name + setting.Name(),
                  [&](const std::wstring& text) { return Render(setting.Renderer(clsid), content(text)); });
    };
    add(L"toolbar", CLSID_ToolbarRenderer, UniformToolbar);
    add(L"menu toolbar", CLSID_MenuToolbarRenderer, UniformToolbar);
    add(L"record grid", CLSID_TVGridRenderer, UniformRecordGrid);
    // The same renderer class as the line before; only the content differs.
    add(L"search results", CLSID_TVGridRenderer, UniformSearchResults);
    // There is no content to put a text in, so the pages of this case all come from the same
    // input.
    add(L"credits", CLSID_CreditsRenderer, [](const std::wstring&) { return nullptr; });
}

void AddDialogCases(const Setting& setting, Cases& cases)
{
    // The first name is a string object, which makes the others strings too. The label below needs
    // that to join "navigating " to a name.
    for (const auto& [name, clsid] : {std::pair(L"export dialog"s, CLSID_ExportDialogRenderer),
                                      {L"print dialog", CLSID_PrintDialogRenderer},
                                      {L"record dialog", CLSID_ExportRecordDialogRenderer}}) {
        for (const bool isOwnForm : {true, false}) {
            cases.Add((isOwnForm ? name : L"navigating " + name) + setting.Name(), [&](const std::wstring& text) {
                const auto dialog = setting.Renderer<IDialogRendererBase>(clsid);
                CheckHResult(dialog->put_IsOwnForm(ToVariantBool(isOwnForm)));
                Put(dialog, &IDialogRendererBase::put_name, text);
                Put(dialog, &IDialogRendererBase::put_StyleSheetFilePath, text);
                Put(dialog, &IDialogRendererBase::put_JsFilePath, text);
                // The text stands in the path, in a parameter's name and value, and in the
                // fragment. For the harmless text, the part behind the host is "/10?10=10#10".
                Put(dialog, &IDialogRendererBase::put_URI,
                    L"http://127.0.0.1:1/" + text + L"?" + text + L"=" + text + L"#" + text);
                // Only the export dialog is offered formats: one with a fixed first field, and one
                // with the text in both fields.
                if (clsid == CLSID_ExportDialogRenderer)
                    OfferFormats(dialog, {{L"PDF", text}, {text, text}});
                // Without content, the markup comes from the properties set above.
                return Render(dialog, nullptr);
            });
        }
    }
}

/// The forms know neither schema nor device, and their prefix is always script.
void AddPromptCases(Cases& cases)
{
    const auto add = [&](const std::wstring& name, REFCLSID clsid, auto content) {
        cases.Add(name + L", script prefix", [&](const std::wstring& text) {
            const auto renderer = Create<IPromptInfoRenderer>(clsid);
            Put(renderer, &IPromptInfoRenderer::put_ControlName, L"viewer");
            SendCommandsToScript(renderer);
            // The id begins with the control name set above, so change the two together.
            return L"<form id=\"viewerTavirelForm\">" + RenderPrompt(renderer, content(text)) + L"</form>";
        });
    };
    add(L"parameters", CLSID_ParameterFieldsRenderer,
        [](const std::wstring& text) { return MakeParameterPrompt(UniformParameters(text)); });
    // Of the parameters, only the first goes into this prompt.
    add(L"cHTML parameter", CLSID_SimpleCHtmlParameterFieldsRenderer,
        [](const std::wstring& text) { return MakeParameterPrompt({UniformParameters(text).front()}); });
    add(L"logon", CLSID_DatabaseLogonRenderer,
        [](const std::wstring& text) { return MakeLogonPrompt(UniformConnections(text)); });
    // Each connection gets its own case. The count comes from a list made with an empty text, so
    // the index fits only while the number of connections does not depend on the text.
    for (size_t kind = 0; kind < UniformConnections({}).size(); ++kind) {
        add(L"cHTML logon " + std::to_wstring(kind), CLSID_SimpleCHtmlDatabaseLogonRenderer,
            [&](const std::wstring& text) { return MakeLogonPrompt({UniformConnections(text)[kind]}); });
    }
}

const TestPages kPages([](Site& site) {
    Cases cases;
    // Counts in int, since a plain enumeration has no increment, and relies on the schemas having
    // consecutive values. Each schema gives six settings, and each setting 18 cases: 4 for
    // reports, 8 for navigation and 6 for dialogs.
    for (int schema = TavirelHtmlOutputSchema_Html32; schema <= TavirelHtmlOutputSchema_TVSmartTag; ++schema) {
        for (const BrowserType browser : {BrowserUnidentified, BrowserIE6Up, BrowserSafari1_2Up}) {
            for (const bool isScriptPrefix : {true, false}) {
                const Setting setting = {static_cast<TavirelHtmlOutputSchema>(schema), browser, isScriptPrefix};
                AddReportCases(setting, cases);
                AddNavigationCases(setting, cases);
                AddDialogCases(setting, cases);
            }
        }
    }
    // Outside the loops, because these cases do not vary with the setting and would only repeat
    // under the same names.
    AddPromptCases(cases);
    site.AddFile(L"hostile-text.txt", L"Hostile text", cases.All());
});

} // namespace
} // namespace folvane::sample
