/*
 * Adds prompts for report parameters and database logon, each as a full HTML form and as a small
 * cHTML page. The full forms get the host's form from PromptForm, and the small ones are built as
 * whole documents by AddSmallPage.
 */
#include "engine/samples/sales_prompts.h"
#include "host/prompt_form.h"
#include "host/sample_pages.h"

namespace folvane::sample {

namespace {

/// A page for a small device. Its form posts back to the page itself, so the values show in the address.
template <class Interface>
void AddSmallPage(Site& site, const std::wstring& file, const std::wstring& title, REFCLSID rendererClass,
                  const ComPtr<IUnknown>& promptInfo)
{
    // Interface has to derive from IPromptInfoRenderer and add put_PostbackURL, which is why this
    // is a template.
    const auto renderer = Create<Interface>(rendererClass);
    Put(renderer, &IPromptInfoRenderer::put_ControlName, L"viewer");
    // The file name doubles as the address to post to, so parameters-chtml.html posts to
    // parameters-chtml.html.
    Put(renderer, &Interface::put_PostbackURL, file);
    // The title goes into the markup as it is, so it has to be free of characters such as < and &.
    site.AddFile(file, title,
                 L"<html><head><meta charset=\"utf-8\"><title>" + title + L"</title></head><body>" +
                     RenderPrompt(renderer, promptInfo) + L"</body></html>\n");
}

} // namespace

void AddPromptPages(Site& site)
{
    // Both lists need at least one entry, since front() is called on them below.
    const std::vector<ParameterSpec> parameters = SalesParameters();
    const std::vector<ConnectionSpec> connections = SalesConnections();

    site.AddPage(L"parameters.html", L"Parameters",
                 PromptForm(CLSID_ParameterFieldsRenderer, MakeParameterPrompt(parameters)));
    site.AddPage(L"logon.html", L"Database logon",
                 PromptForm(CLSID_DatabaseLogonRenderer, MakeLogonPrompt(connections)));

    // A cHTML form asks for one thing at a time.
    AddSmallPage<ISimpleCHtmlParameterFieldsRenderer>(site, L"parameters-chtml.html", L"Parameter in cHTML",
                                                      CLSID_SimpleCHtmlParameterFieldsRenderer,
                                                      MakeParameterPrompt({parameters.front()}));
    AddSmallPage<ISimpleCHtmlDatabaseLogonRenderer>(site, L"logon-chtml.html", L"Database logon in cHTML",
                                                    CLSID_SimpleCHtmlDatabaseLogonRenderer,
                                                    MakeLogonPrompt({connections.front()}));
}

} // namespace folvane::sample
