#pragma once

#include "framework/renderer_core.h"
#include "navigation/grid/cell_text.h"
#include "navigation/grid/drill_branches.h"

#include <optional>
#include <vector>

namespace folvane {

/// What the content asks of the grid as a whole.
struct GridForm {
    /// Every value links to its record. In the general form values are formatted, and group fields drill down.
    bool searchResultsMode;
    bool linksEnabled;
};

/// Gives the next element a class, unless the text is empty.
void AddClassIfAny(const Bstr& cssClass, Markup& out);

/// Writes the rows of one grid.
class GridRows {
public:
    GridRows(RendererCore& renderer, GridForm form, ISearchResultsContent& results, ISearchResultCursor& cursor,
             Markup& out);

    /// Answers how the fetch of the very last value went. Any other value that cannot be fetched only shows "--".
    [[nodiscard]] HRESULT Render();

private:
    struct ColumnStyle {
        Bstr cssClass;
        CellFormat format;
    };

    long long CountRows();
    ColumnStyle ReadColumnStyle(long column);
    void RenderRow(ISearchResultRow& row, const Bstr& rowClass, long long recordNumber);
    void RenderRowNumber();
    void RenderCell(ISearchResultRow& row, long column, const Bstr& rowClass, long long recordNumber);
    void RenderRecordLinkCell(ISearchResultRow& row, const PlainValue& value);
    void RenderDrillCell(const PlainValue& value, const CellFormat& format, long column, long long recordNumber);
    void WriteText(std::wstring_view text);
    void WriteLink(std::wstring_view url, std::wstring_view text);

    RendererCore& m_renderer;
    ContainerDevice m_device;
    const GridForm m_form;
    ISearchResultsContent& m_results;
    ISearchResultCursor& m_cursor;
    Markup& m_out;
    DrillBranches m_branches;
    bool m_hasRowNumbers;
    long m_columnCount = 0;
    ComPtr<IReportObjectCollection> m_columnStyles;
    /// Filled while the first row is written.
    std::vector<ColumnStyle> m_styleOfColumn;
    /// The user's settings that the formats write from, read for the first format of the render.
    std::optional<CellFormat::Widths> m_formatWidths;
    HRESULT m_lastFetch = S_OK;
    WideStringBuilder m_text;
    /// Read at the first cell that needs it and kept for this render alone, so that the next render sees a setting
    /// that the user changed in between.
    LocaleNumberFormat m_numberFormat;
};

} // namespace folvane
