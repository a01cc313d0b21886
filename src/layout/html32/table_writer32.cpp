#include "layout/html32/table_writer32.h"

#include "layout/html32/folvane_event_sink.h"
#include "layout/html32/row_sweep.h"
#include "layout/renderer_cache.h"

#include <charconv>

namespace folvane {

namespace {

/// An empty row is at least a line of text high in the browser, so a thinner gap is better left out.
constexpr Twips kLeastEmptyRowHeight = 120;

using RowCells = std::vector<const PageTableCell32*>;

/// From left to right, and within a column in the order in which the cells were added.
struct ByColumn {
    bool operator()(const PageTableCell32* a, const PageTableCell32* b) const noexcept
    {
        return a->column != b->column ? a->column < b->column : a < b;
    }
};

/// Rounded to three decimals, with a point whatever locale the host has set.
void AddPercentWidth(double percent, Markup& out)
{
    constexpr int kDecimals = 3;
    char digits[32];
    char* const end = std::to_chars(digits, std::end(digits), percent, std::chars_format::fixed, kDecimals).ptr;
    WideStringBuilder text;
    std::for_each(digits, end, [&](char digit) { text.AppendChar(digit); });
    text.AppendChar(L'%');
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Width, text);
}

class TableWriter32 {
public:
    TableWriter32(const PageTable32& table, ContentRendererCore& renderer, Markup& out)
        : m_table(table), m_columnCount(static_cast<long>(table.Columns().size()) - 1), m_renderer(renderer),
          m_out(out),
          m_sink(MakeObject<FolvaneEventSink>(ObjectsWriteNowrap(renderer, *renderer.Device()), renderer.ObjectDepth()))
    {
    }

    void WriteRows()
    {
        if (m_columnCount > 0)
            WriteWidthRow();
        const std::vector<PageTableRow32>& rows = m_table.Rows();
        RowSweep<PageTableCell32, ByColumn> sweep(m_table.Cells());
        for (long row = 0; row + 1 < std::ssize(rows); ++row) {
            const RowCells& cells = sweep.NextRow();
            const Twips height = rows[row + 1].position - rows[row].position;
            if (cells.empty() && height < kLeastEmptyRowHeight)
                continue;
            AddColorAttribute(TavirelHtmlTextWriterAttribute_Bgcolor, rows[row].color, m_out);
            m_out.RenderElement(TavirelHtmlTextWriterTag_Tr,
                                [&] { cells.empty() ? WriteSpacer(height) : WriteCells(row, cells); });
        }
    }

private:
    void WriteWidthRow()
    {
        m_out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] {
            for (long column = 0; column < m_columnCount; ++column) {
                AddPercentWidth(m_table.Columns()[column].width, m_out);
                m_out.RenderEmptyElement(TavirelHtmlTextWriterTag_Td);
            }
        });
    }

    void WriteSpacer(Twips height)
    {
        m_out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_Height, height);
        WriteFiller(m_columnCount);
    }

    /// A cell that started in a row above writes nothing, but its columns are taken.
    void WriteCells(long row, const RowCells& cells)
    {
        long cursor = 0;
        m_sink->SetListener(nullptr);
        m_sink->WhileListening(m_renderer, [&] {
            // Made once the sink is connected, since a renderer asks only once whether there are sinks; and made
            // anew for each row, since a text renderer remembers its last font.
            ReportObjectRendererCache renderers(m_renderer);
            for (size_t index = 0; index < cells.size(); ++index) {
                const PageTableCell32& cell = *cells[index];
                const bool isHidden = index + 1 < cells.size() && cells[index + 1]->column == cell.column;
                if (isHidden)
                    continue;
                if (cell.column > cursor)
                    WriteFiller(cell.column - cursor);
                cursor = cell.column + cell.columnSpan;
                if (cell.row == row)
                    WriteObject(cell, renderers);
            }
        });
        if (cursor < m_columnCount)
            WriteFiller(m_columnCount - cursor);
    }

    void WriteObject(const PageTableCell32& cell, ReportObjectRendererCache& renderers)
    {
        m_sink->SetListener(&cell);
        renderers.Render(*cell.object, {.modelLeft = cell.sectionLeft, .modelTop = cell.sectionTop}, m_out);
    }

    void WriteFiller(long columnSpan)
    {
        TableCell32{.columnSpan = columnSpan}.AddSpans(m_out);
        m_out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] { m_out.Write(L"&nbsp;"); });
    }

    const PageTable32& m_table;
    const long m_columnCount;
    ContentRendererCore& m_renderer;
    Markup& m_out;
    const ComObjectPtr<FolvaneEventSink> m_sink;
};

} // namespace

void RenderTable(const PageTable32& table, ContentRendererCore& renderer, Markup& out)
{
    AddLayoutTableAttributes(out);
    out.RenderElement(TavirelHtmlTextWriterTag_Table, [&] { TableWriter32(table, renderer, out).WriteRows(); });
}

} // namespace folvane
