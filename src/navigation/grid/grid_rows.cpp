/*
 * Writes the body rows of a result grid as HTML table rows. Render walks the cursor from the first
 * row, and each cell becomes either a link to a record, in search results mode, or a formatted
 * value that may link to a group. Column styles are read while the first row is written and reused
 * for the later ones. Attributes are added before the element they belong to is rendered.
 */
#include "navigation/grid/grid_rows.h"

#include "framework/viewer_command_url.h"
#include "text/encoders.h"

namespace folvane {

void AddClassIfAny(const Bstr& cssClass, Markup& out)
{
    if (!cssClass.empty())
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Class, cssClass);
}

GridRows::GridRows(RendererCore& renderer, GridForm form, ISearchResultsContent& results, ISearchResultCursor& cursor,
                   Markup& out)
    : m_renderer(renderer), m_device(renderer), m_form(form), m_results(results), m_cursor(cursor), m_out(out),
      m_branches(results, cursor),
      m_hasRowNumbers(Get(results, &ISearchResultsContent::get_ShowRowNumbers) && !form.searchResultsMode)
{
    if (const auto captions = Get(results, &ISearchResultsContent::get_Captions))
        m_columnCount = Get(captions, &ISearchResultCaptions::get_Count);
    // The first caption heads the row numbers.
    if (m_hasRowNumbers && m_columnCount > 0)
        --m_columnCount;

    // Styles are matched to columns by position, so they count only if there is one for each
    // column left after the row numbers; otherwise every cell falls back to its row's class.
    const auto styles = Get(results, &ISearchResultsContent::get_ColumnStyles);
    if (styles && Get(styles, &IReportObjectCollection::get_Count) == m_columnCount)
        m_columnStyles = styles;
}

// Returns the result of the latest value fetch. A failure in an earlier cell shows only as that
// cell's "--".
HRESULT GridRows::Render()
{
    // Counting may move the cursor to the last row, so it has to come before MoveTo.
    const long long rowCount = CountRows();
    const long firstRow = Get(m_results, &ISearchResultsContent::get_FirstRow);
    CheckHResult(m_cursor.MoveTo(firstRow, 0));

    const Bstr even = Get(m_results, &ISearchResultsContent::get_RowCssClass);
    const Bstr odd = Get(m_results, &ISearchResultsContent::get_AlternateRowCssClass);
    // Each class stands in for the other when that one is empty, so a single class covers all
    // rows. The alternation starts at the first row shown, whatever its record number.
    const Bstr rowClasses[] = {even.empty() ? odd : even, odd.empty() ? even : odd};

    for (long long index = 0; index < rowCount; ++index) {
        const auto row = Get(m_cursor, &ISearchResultCursor::get_CurrentRow);
        if (!row)
            break;
        RenderRow(*row, rowClasses[index % 2], firstRow + index);
        // The count can exceed the rows that remain: if 50 were counted from the cursor and the
        // first row is 20, the loop ends here after 30 rows.
        if (!Get(m_cursor, &ISearchResultCursor::MoveNext))
            break;
    }
    return m_lastFetch;
}

// Leaves the cursor on the last row when the engine has not counted the rows, so callers must
// position it afterwards.
long long GridRows::CountRows()
{
    constexpr long kNotCounted = -1;
    const long count = Get(m_results, &ISearchResultsContent::get_RowCount);
    if (count != kNotCounted)
        return count;
    CheckHResult(m_cursor.MoveLast());
    // Positions start at 0, so the last one plus 1 is the count; the sum is made in long long so
    // that it cannot overflow a long.
    return Get(m_cursor, &ISearchResultCursor::get_Position) + 1LL;
}

void GridRows::RenderRow(ISearchResultRow& row, const Bstr& rowClass, long long recordNumber)
{
    m_out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] {
        if (m_hasRowNumbers)
            RenderRowNumber();
        for (long column = 0; column < m_columnCount; ++column)
            RenderCell(row, column, rowClass, recordNumber);
    });
}

void GridRows::RenderRowNumber()
{
    AddClassIfAny(Get(m_results, &ISearchResultsContent::get_RowNumberCssClass), m_out);
    m_out.RenderElement(TavirelHtmlTextWriterTag_Td,
                        [&] { m_out.Write(NumberText(Get(m_cursor, &ISearchResultCursor::get_Position) + 1LL)); });
}

GridRows::ColumnStyle GridRows::ReadColumnStyle(long column)
{
    if (!m_columnStyles)
        return {};
    const auto style = Query<ISearchResultColumnStyle>(Get(m_columnStyles, &IReportObjectCollection::get_Item, column));
    if (!style)
        return {};
    Bstr cssClass = Get(style, &ISearchResultColumnStyle::get_CssClass);
    // Cells in this mode show the raw text, so a format would go unused.
    if (m_form.searchResultsMode)
        return {.cssClass = std::move(cssClass)};
    const Bstr format = Get(style, &ISearchResultColumnStyle::get_FormatString);
    if (format.empty())
        return {.cssClass = std::move(cssClass)};
    // The user's settings are read at the first column that has a format, then shared, so that all
    // columns are measured by the same settings and a grid without formats never reads them.
    if (!m_formatWidths)
        m_formatWidths = CellFormat::Widths::Now();
    return {.cssClass = std::move(cssClass), .format = CellFormat(format.View(), *m_formatWidths)};
}

void GridRows::RenderCell(ISearchResultRow& row, long column, const Bstr& rowClass, long long recordNumber)
{
    // The list grows by one as each new column is reached, which relies on columns being rendered
    // in order from 0: column 2 is read when two styles are held. A call that skipped ahead would
    // index past the end.
    if (column == std::ssize(m_styleOfColumn))
        m_styleOfColumn.push_back(ReadColumnStyle(column));
    const ColumnStyle& style = m_styleOfColumn[column];

    AddClassIfAny(style.cssClass.empty() ? rowClass : style.cssClass, m_out);
    m_out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] {
        Variant value;
        m_lastFetch = row.get_Value(column, &value);
        if (FAILED(m_lastFetch) || !HasValue(value))
            return m_out.Write(L"--");
        const PlainValue plain(value);
        if (m_form.searchResultsMode)
            return RenderRecordLinkCell(row, plain);
        RenderDrillCell(plain, style.format, column, recordNumber);
    });
}

void GridRows::RenderRecordLinkCell(ISearchResultRow& row, const PlainValue& value)
{
    const std::wstring text = RawText(value);
    if (!m_form.linksEnabled)
        return WriteText(text);

    // The row's last three values feed the link: of 8 values, fromEnd(1) reads index 7 and
    // fromEnd(3) index 5. The check keeps these indexes from going negative, and is not reached
    // when links are off.
    constexpr long kHiddenValues = 3;
    const long count = Get(row, &ISearchResultRow::get_Count);
    if (count < kHiddenValues)
        ThrowHResult(E_INVALIDARG);
    const auto fromEnd = [&](long place) {
        return RawText(PlainValue(Get(row, &ISearchResultRow::get_Value, count - place)));
    };

    // Record links ignore the host's suffix and close a script call by themselves.
    const std::wstring_view prefix = m_renderer.Properties().commandPrefix;
    ViewerCommandUrl command(prefix, prefix.find(L"javascript:") != prefix.npos ? L"')" : L"", m_device.Browser());
    // The group name is a view into the string that fromEnd(3) returns, which lives only until
    // this whole statement ends; do not move the view into a variable of its own.
    command.Add(L"action", L"bs", ValueEncoding::None)
        .Add(L"recordno", fromEnd(1), ValueEncoding::Context)
        .Add(L"grppath", fromEnd(2), ValueEncoding::Context)
        .Add(L"fldvalue", text, ValueEncoding::Context)
        .Add(L"grpname", GroupNameFromPath(fromEnd(3)), ValueEncoding::Context);
    WriteLink(command.Url(), text);
}

void GridRows::RenderDrillCell(const PlainValue& value, const CellFormat& format, long column, long long recordNumber)
{
    const std::wstring text = format.Text(value, m_renderer.ContentLCID(), m_numberFormat);
    m_out.AddAttribute(TavirelHtmlTextWriterAttribute_Title, text);
    m_out.RenderElement(TavirelHtmlTextWriterTag_Div, [&] {
        // The branch is looked up only when links are on. An empty one means that the column is
        // not grouped or its level is already shown, and the cell stays plain text.
        const std::wstring branch = m_form.linksEnabled ? m_branches.BuildDrillBranch(column, recordNumber) : L"";
        if (branch.empty())
            return WriteText(text);
        ViewerCommandUrl command(m_renderer, m_device.Browser());
        // The command carries the raw value, while the user sees the formatted one.
        command.Add(L"brch", branch, ValueEncoding::Context).Add(L"drillname", RawText(value), ValueEncoding::Context);
        WriteLink(command.Url(), text);
    });
}

void GridRows::WriteText(std::wstring_view text)
{
    // The buffer is a member reused from cell to cell, so it is emptied first, and the text passed
    // in must not point into it.
    m_text.Clear();
    HtmlEncode(text, m_text);
    m_out.Write(m_text);
}

void GridRows::WriteLink(std::wstring_view url, std::wstring_view text)
{
    m_text.Clear();
    m_text.Append(L"<a href=\"", url, L"\">", Encoded{HtmlEncode, text}, L"</a>");
    m_out.Write(m_text);
}

} // namespace folvane
