/*
 * Puts one hostile text into the texts, fonts, names, links and tool tips of report parts, and
 * renders them with three HTML renderers and a WML one. EveryKind turns one object description
 * into an object of each kind, HostileParts collects these for four descriptions, and the writer
 * registered at the end puts the markup into one HTML page and one WML file. The content is built
 * anew for every renderer.
 */
#include "engine/sample_engine.h"
#include "host/wml_deck.h"
#include "test_pages.h"

namespace folvane::sample {
namespace {

// tests/browser/test_parts.py looks for this text.
const std::wstring kHostile = L"</p></td>\"'><script>hacked=1</script> & &x; ]]> --- $(v) é\x01\x1B\xFFFF";

// Gives nine objects for one description. HostileParts asks for four descriptions, so a page has
// 36 objects, besides the field inside each cross-tab.
std::vector<ObjectPtr> EveryKind(const ObjectSpec& object)
{
    // Only the copy gets a cell, for its place in the cross-tab. The description itself keeps
    // none, as its other objects lie directly in the section.
    ObjectSpec inCell = object;
    inCell.cell = {0, 0};
    const TextLineSpec line = LineOfRuns({{.isTab = true}, {kHostile, FontSpec{.size = 480}, kHostile}, {kHostile}});
    return {Field(object),
            Number(object, {.outerLeft = {kHostile}}),
            Text(object),
            TextWithFields(object, {.paragraphs = {{.lines = {line}}}}),
            Picture(object),
            Graph(object),
            Flash(object, {.url = kHostile, .variableNames = {kHostile}, .variableValues = {kHostile}}),
            OnDemandSubreport(object, {.name = kHostile}),
            CrossTab(object, {.objects = {Field(inCell)}})};
}

ComPtr<IReportPageContent> HostileParts()
{
    const ObjectSpec plain = {.text = kHostile,
                              .font = {.family = kHostile, .size = 120, .bold = true, .italic = true},
                              .border = {.dropShadow = true},
                              .align = ReportHorizontalAlignment_Center,
                              .name = kHostile,
                              .toolTip = kHostile};
    // Each copy adds one kind of link to the plain description, so the kinds are rendered apart
    // and none can displace another on the same object.
    ObjectSpec linked = plain, bookmarked = plain, drillable = plain;
    linked.hyperlink = L"page?a=1&b=" + kHostile;
    linked.cssClass = kHostile;
    bookmarked.bookmark = {kHostile, kHostile, kHostile};
    drillable.drillDown = {kHostile, kHostile, kHostile};

    PageSpec parts = {.title = kHostile, .debug = DebugSpec{.view = ViewSpec{.groupName = kHostile}}};
    for (const ObjectSpec& object : {plain, linked, bookmarked, drillable})
        parts.sections.push_back({.groupPath = {0, -1}, .objects = EveryKind(object)});
    return MakePage(parts);
}

std::wstring HostileSection(REFCLSID clsid, TavirelHtmlOutputSchema schema)
{
    // A renderer of its own for each section keeps the schema and title settings of one from
    // reaching the next.
    const auto renderer = CreateRendererFor<IReportPartsRenderer>(clsid);
    CheckHResult(renderer->put_OutputSchema(schema));
    CheckHResult(renderer->put_IsDisplayTitle(VARIANT_TRUE));
    return L"<section>" + Render(renderer, HostileParts()) + L"</section>";
}

const TestPages kPages([](Site& site) {
    site.AddPage(L"hostile-parts.html", L"Hostile parts",
                 HostileSection(CLSID_ReportPartsRenderer, TavirelHtmlOutputSchema_Html40) +
                     HostileSection(CLSID_ReportMobileRenderer, TavirelHtmlOutputSchema_cHtml) +
                     HostileSection(CLSID_ReportSmartTagRenderer, TavirelHtmlOutputSchema_TVSmartTag));

    const auto renderer = CreateWmlRenderer(site);
    CheckHResult(renderer->put_IsDisplayTitle(VARIANT_TRUE));
    CheckHResult(renderer->put_HasNextButton(VARIANT_TRUE));
    // The prefix has a bare ampersand, which XML accepts only in escaped form.
    Put(renderer, &IReportRenderBase::put_ImagePrefix, L"image?report=1&file=");
    // WML is XML, so the deck is a file of its own and not part of an HTML page. The hostile text
    // ends in U+0001, U+001B and U+FFFF, which XML 1.0 forbids even as character references: one
    // of them in the output makes the whole deck unreadable to a parser.
    site.AddFile(L"hostile.wml", L"Hostile parts", WmlDeck(Render(renderer, HostileParts())));
});

} // namespace
} // namespace folvane::sample
