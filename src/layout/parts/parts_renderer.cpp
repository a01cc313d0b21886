/*
 * Writes a set of report parts as one HTML table: a title row if wanted, a row for each section,
 * and a row of navigation links if there are any. `RenderCells` goes through the visible objects
 * of a section and groups those that share a cell, while `RenderCell` decides into which markup an
 * object is rendered. During the cells of a row an event sink is connected that switches off the
 * objects' own positioning. `Title` and `RenderNavigationLinks` write no table markup, so
 * `CHtmlRenderer` can use them too.
 */
#include "layout/parts/parts_renderer.h"

#include "framework/internal_sink.h"
#include "layout/parts/part_navigation.h"
#include "localization/texts.h"
#include "text/encoders.h"

namespace folvane {

namespace {

// Objects that share a cell stand side by side in a nested table of one row. Start and end must be
// written in pairs.
constexpr const wchar_t* kSharedCellStart = L"<td><table width=\"100%\"><tr>";
constexpr const wchar_t* kSharedCellEnd = L"</tr></table></td>";
constexpr size_t kPreviousLabelCapacity = 64;
constexpr size_t kNextLabelCapacity = 32;

/// The table places the parts, so their own position and size are left out.
class FolvaneEventReportPartsSink : public InternalSink {
    void Handle(const Event& event) override
    {
        // The sink hears other events as well; this is the one whose context carries the switch
        // for position and size.
        if (event.id != EventId::BeforeRenderObjectTag)
            return;
        if (const auto tag = event.Context<IBeforeRenderObjectTagEventProperties>())
            tag->put_PosSizeAttribute(VARIANT_FALSE);
    }
};

bool IsGrid(IReportObject& object) noexcept
{
    const ReportObjectKind kind = GetOr(object, &IReportObject::get_Kind);
    return kind == ReportObjectKind_CrossTab || kind == ReportObjectKind_OlapGrid;
}

} // namespace

void PartsRenderer::Render(IReportPageContent& content, Markup& out)
{
    const auto sink = MakeObject<FolvaneEventReportPartsSink>();
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Border, m_parts.hasBorder ? L"1" : L"0");
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellpadding, L"5");
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellspacing, L"0");
    out.RenderElement(TavirelHtmlTextWriterTag_Table, [&] {
        RenderTitleRow(content, out);
        for (IReportSection& row : RowsOf(content)) {
            // Connected for the cells of one row at a time, so the title and navigation rows are
            // written without the sink.
            out.RenderElement(TavirelHtmlTextWriterTag_Tr,
                              [&] { sink->WhileConnected(m_renderer, [&] { RenderCells(row, out); }); });
        }
        RenderNavigationRow(content, out);
    });
}

// Judges by the first row alone and counts its objects, not the cells that are written for them.
// Without rows, or if the first item is not a section, the result is 0.
long PartsRenderer::ColumnCount(const ComPtr<IReportObjectCollection>& rows)
{
    if (!rows || Get(rows, &IReportObjectCollection::get_Count) <= 0)
        return 0;
    const auto firstRow = Query<IReportSection>(Get(rows, &IReportObjectCollection::get_Item, 0));
    const auto objects = firstRow ? Get(firstRow, &IReportSection::get_ReportObjects) : nullptr;
    return objects ? Get(objects, &IReportObjectCollection::get_Count) : 0;
}

Bstr PartsRenderer::Title(IReportPageContent& content) const
{
    return m_parts.isDisplayTitle ? Get(content, &IReportPageContent::get_Title) : Bstr();
}

void PartsRenderer::RenderTitleRow(IReportPageContent& content, Markup& out)
{
    // With the title switched off the sections are not even asked for, and the null result ends
    // the method.
    const auto rows = m_parts.isDisplayTitle ? Get(content, &IReportPageContent::get_Sections) : nullptr;
    if (!rows)
        return;
    const long columns = ColumnCount(rows);
    const Bstr title = Title(content);
    if (title.empty())
        return;

    out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] {
        // Added inside the row's callback, so that these attributes land on the cell; added before
        // it, they would go to the row.
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Align, L"center");
        if (columns > 1)
            out.AddAttribute(TavirelHtmlTextWriterAttribute_Colspan, NumberText(columns));
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Border, L"0");
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellpadding, L"0");
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellspacing, L"0");
        out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] {
            out.RenderElement(TavirelHtmlTextWriterTag_B, [&] { out.Write(Join(Encoded{EscapeTagStart, title})); });
        });
    });
}

void PartsRenderer::RenderCells(IReportSection& row, Markup& out)
{
    // True while the nested table of a shared cell is open. Take visible objects A, B and C of
    // which B and C close their cell: A opens a shared cell, B is written into it and ends it, and
    // C stands alone without a nested table.
    bool isSharedCellOpen = false;
    for (IReportObject& object : ObjectsOf(row)) {
        // A hidden object is passed over together with its flag, so it neither opens nor closes a
        // shared cell.
        if (!IsVisible(object))
            continue;
        const bool closesCell = Get(object, &IReportObject::get_ClosesPartCell);
        if (!closesCell && !isSharedCellOpen)
            out.Write(kSharedCellStart);
        RenderCell(object, out);
        if (closesCell && isSharedCellOpen)
            out.Write(kSharedCellEnd);
        isSharedCellOpen = !closesCell;
    }
    // Left open, the cell's own table would take in the rows that follow.
    if (isSharedCellOpen)
        out.Write(kSharedCellEnd);
}

void PartsRenderer::RenderCell(IReportObject& object, Markup& out)
{
    // For any other schema, and for objects that are not grids, `out` can be used directly.
    if (m_renderer.OutputSchema() != TavirelHtmlOutputSchema_Html40 || !IsGrid(object))
        return RenderObject(object, out);

    // Among parts a grid is a table, and only the HTML 3.2 writer turns its styles into table attributes.
    Markup aside(TavirelHtmlOutputSchema_Html32, L" ");
    RenderObject(object, aside);
    // The grid goes in as finished text, so `out` does not apply its own schema to it.
    out.Write(aside.ToString());
}

void PartsRenderer::RenderNavigationRow(IReportPageContent& content, Markup& out)
{
    if (!HasNavigation())
        return;
    out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] {
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Align, L"center");
        // The links stand in one cell across the whole table. Without sections there is nothing to
        // span and the attribute is left out.
        if (const auto rows = Get(content, &IReportPageContent::get_Sections))
            out.AddAttribute(TavirelHtmlTextWriterAttribute_Colspan, NumberText(ColumnCount(rows)));
        out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] { RenderNavigationLinks(out); });
    });
}

void PartsRenderer::RenderNavigationLinks(Markup& out)
{
    if (m_parts.hasPrevButton)
        RenderPrevButton(out);
    if (m_parts.hasNextButton)
        RenderNextButton(out);
}

void PartsRenderer::RenderPrevButton(Markup& out)
{
    const LCID language = m_renderer.ProductLCID();
    // The label is loaded inside the step, so a failure to load it is reported under the step's
    // name too.
    NamedStep(L"Render previous button failed", language,
              [&] { RenderLink(kPreviousPart, LoadText(language, IDS_PREVIOUS, kPreviousLabelCapacity), out); });
}

void PartsRenderer::RenderNextButton(Markup& out)
{
    const LCID language = m_renderer.ProductLCID();
    NamedStep(L"Render next button failed", language,
              [&] { RenderLink(kNextPart, LoadText(language, IDS_NEXT, kNextLabelCapacity), out); });
}

void PartsRenderer::RenderLink(std::wstring_view direction, std::wstring_view label, Markup& out)
{
    const RenderProperties& properties = m_renderer.Properties();
    const auto url = PartNavigationUrl(properties.commandPrefix, direction, properties.commandSuffix);
    // Escaping comes last and covers the whole link, so URL and label must arrive with plain
    // ampersands: `a&b` becomes `a&amp;b`, but an `&amp;` that is already there would be escaped
    // twice.
    out.Write(ReplaceAll(Join(L"<a href=\"", url, L"\"> [", label, L"] </a>\r\n"), L"&", L"&amp;"));
}

} // namespace folvane
