/*
 * Builds an outer table around the grid, with an optional toolbar row above and below it, and an
 * inner table that holds the title, the captions and the data rows. RenderContent reads the form
 * of the content into m_form first, because the alignment steps and GridRows work from it.
 * RenderFrame then writes the toolbars and the grid from top to bottom, straight into the caller's
 * markup. Attributes are added before the element they belong to, so each one has to come just
 * ahead of its RenderElement call.
 */
#include "navigation/grid/tv_grid_renderer.h"

#include "navigation/grid/cell_text.h"
#include "navigation/toolbars/toolbar_renderer.h"
#include "text/encoders.h"

namespace folvane {

namespace {

// Search results are recognised by the row class of the content alone, so a change to that class
// name also changes how cells are written and aligned. A failing read of the link setting is
// raised.
GridForm FormOf(ISearchResultsContent& results)
{
    VARIANT_BOOL enableLinks = VARIANT_TRUE;
    CheckHResult(results.get_EnableLinks(&enableLinks));
    const Bstr rowClass = Get(results, &ISearchResultsContent::get_RowCssClass);
    return {.searchResultsMode = IsSameName(rowClass, Bstr(L"tvsearchresults")), .linksEnabled = enableLinks != 0};
}

// The border is "0" for the outer layout table and "1" for the grid. The attributes go to the next
// element written, so nothing may be rendered between this call and the table.
void AddTableAttributes(const wchar_t* border, Markup& out)
{
    out.AddAttribute(TavirelHtmlTextWriterAttribute_TAVIREL_BORDER, border);
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellpadding, L"0");
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellspacing, L"0");
}

} // namespace

void CTVGridRenderer::RenderContent(IUnknown& content, Markup& out)
{
    NamedStep(L"RenderContent failed", ProductLCID(), [&] {
        const auto results = Query<ISearchResultsContent>(content);
        // Content that does not offer ISearchResultsContent leaves the markup untouched, without
        // even an empty table.
        if (!results)
            return;
        // This has to come before RenderFrame, since AlignInSearchForm and the rows read m_form.
        m_form = FormOf(*results);
        AddTableAttributes(L"0", out);
        out.RenderElement(TavirelHtmlTextWriterTag_Table, [&] { RenderFrame(*results, out); });
    });
}

void CTVGridRenderer::RenderFrame(ISearchResultsContent& results, Markup& out)
{
    const auto topToolbar = GetOr(results, &ISearchResultsContent::get_TopToolbar);
    if (topToolbar)
        RenderToolbarRow(*topToolbar, L"left", out);
    out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] {
        AlignInSearchForm(L"center", out);
        // The grid learns whether a toolbar stands above it, because only then may it be stretched
        // to the full width.
        out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] { RenderGrid(results, bool(topToolbar), out); });
    });
    if (const auto bottomToolbar = GetOr(results, &ISearchResultsContent::get_BottomToolbar))
        RenderToolbarRow(*bottomToolbar, L"center", out);
}

void CTVGridRenderer::RenderToolbarRow(IToolbarContent& toolbar, const wchar_t* searchAlignment, Markup& out)
{
    out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] {
        // The row is already open here, so the class and the alignment land on the cell and not on
        // the row.
        AddClassIfAny(Get(toolbar, &IToolbarContent::get_CssClass), out);
        AlignInSearchForm(searchAlignment, out);
        out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] { RenderToolbar(toolbar, out); });
    });
}

void CTVGridRenderer::RenderToolbar(IToolbarContent& toolbar, Markup& out)
{
    NamedStep(L"RenderToolbar failed", ProductLCID(), [&] {
        // The toolbar is drawn by a renderer of its own, which starts without this one's settings.
        // The prefixes, suffixes and device are copied before it renders, so that its commands and
        // images are addressed like those of the grid.
        const auto renderer = MakeObject<CToolbarRenderer>();
        RenderProperties& properties = renderer->Properties();
        properties.commandPrefix = Properties().commandPrefix;
        properties.commandSuffix = Properties().commandSuffix;
        properties.imagePrefix = Properties().imagePrefix;
        properties.imageSuffix = Properties().imageSuffix;
        properties.device = Device();
        out.Write(renderer->RenderToolbar(toolbar));
    });
}

void CTVGridRenderer::AlignInSearchForm(const wchar_t* alignment, Markup& out) const
{
    // In the general form no align attribute is written at all.
    if (m_form.searchResultsMode)
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Align, alignment);
}

void CTVGridRenderer::RenderGrid(ISearchResultsContent& results, bool hasTopToolbar, Markup& out)
{
    AddClassIfAny(Get(results, &ISearchResultsContent::get_TableCssClass), out);
    AddTableAttributes(L"1", out);
    if (hasTopToolbar && Get(results, &ISearchResultsContent::get_FullWidth))
        out.AddAttribute(TavirelHtmlTextWriterAttribute_TAVIREL_WIDTH, L"100%");
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Id, L"tvidgrid");
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Name, L"tvidgrid");
    out.RenderElement(TavirelHtmlTextWriterTag_Table, [&] {
        // HTML wants the caption as the first child of its table, so the title comes before the
        // header row.
        RenderTitle(results, out);
        RenderCaptions(results, out);
        // A failed fetch of the very last value is raised only here, after the rows before it have
        // gone to the markup.
        CheckHResult(RenderRowset(results, out));
    });
}

void CTVGridRenderer::RenderTitle(ISearchResultsContent& results, Markup& out)
{
    NamedStep(L"RenderTitle failed", ProductLCID(), [&] {
        const Bstr title = Get(results, &ISearchResultsContent::get_Title);
        if (title.empty())
            return;
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Align, L"center");
        AddClassIfAny(Get(results, &ISearchResultsContent::get_TitleCssClass), out);
        out.RenderElement(TavirelHtmlTextWriterTag_Caption, [&] { out.Write(HtmlEncodeToString(title)); });
    });
}

void CTVGridRenderer::RenderCaptions(ISearchResultsContent& results, Markup& out)
{
    NamedStep(L"RenderCaptions failed", ProductLCID(), [&] {
        const auto captions = Get(results, &ISearchResultsContent::get_Captions);
        // Without a captions object there is no header row. An object that counts 0 still gives an
        // empty one.
        if (!captions)
            return;
        const long count = Get(captions, &ISearchResultCaptions::get_Count);
        const Bstr cssClass = Get(results, &ISearchResultsContent::get_CaptionCssClass);
        out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] {
            for (long index = 0; index < count; ++index) {
                const Bstr caption = Get(captions, &ISearchResultCaptions::get_Item, index);
                // The class is added again for each header cell, since it applies only to the next
                // element.
                AddClassIfAny(cssClass, out);
                out.AddAttribute(TavirelHtmlTextWriterAttribute_Title, caption);
                out.RenderElement(TavirelHtmlTextWriterTag_Th, [&] { out.Write(HtmlEncodeToString(caption)); });
            }
        });
    });
}

HRESULT CTVGridRenderer::RenderRowset(ISearchResultsContent& results, Markup& out)
{
    return NamedStep(L"RenderRowset failed", ProductLCID(), [&] {
        const auto cursor = Get(results, &ISearchResultsContent::get_Rows);
        // GridRows keeps references to the results, the cursor and the markup, so it lives just
        // for this one call. Without a cursor the table has no data rows, and that counts as
        // success.
        return cursor ? GridRows(*this, m_form, results, *cursor, out).Render() : S_OK;
    });
}

} // namespace folvane
