#pragma once

#include "com/items.h"
#include "framework/parts_renderer_impl.h"
#include "layout/renderer_cache.h"

namespace folvane {

/// Writes a set of report parts as one HTML table: a title row, a row for each section of the content, and a row
/// of navigation links. The writers for other clients derive from it. An instance serves one content step.
class PartsRenderer {
public:
    PartsRenderer(ContentRendererCore& renderer, const PartsProperties& parts) noexcept
        : m_renderer(renderer), m_parts(parts), m_objectRenderers(renderer)
    {
    }

    virtual void Render(IReportPageContent& content, Markup& out);

protected:
    /// The number of objects in the first row, hidden ones included.
    static long ColumnCount(const ComPtr<IReportObjectCollection>& rows);
    /// Both pass over what the engine cannot give.
    static auto RowsOf(IReportPageContent& content)
    {
        return ReadableItems<IReportSection>(GetOr(content, &IReportPageContent::get_Sections));
    }
    static auto ObjectsOf(IReportSection& row)
    {
        return ReadableItems<IReportObject>(GetOr(row, &IReportSection::get_ReportObjects));
    }
    static bool IsVisible(IReportObject& object) noexcept
    {
        return IsTrue(GetOr(object, &IReportObject::get_Visible, VARIANT_TRUE));
    }

    /// Empty unless the host wants it shown.
    Bstr Title(IReportPageContent& content) const;
    bool HasNavigation() const noexcept { return m_parts.hasPrevButton || m_parts.hasNextButton; }
    /// The links that the host has asked for, each on a line of its own.
    void RenderNavigationLinks(Markup& out);
    void RenderObject(IReportObject& object, Markup& out) { m_objectRenderers.Render(object, {}, out); }

    ContentRendererCore& Renderer() const noexcept { return m_renderer; }
    const PartsProperties& Parts() const noexcept { return m_parts; }

private:
    void RenderTitleRow(IReportPageContent& content, Markup& out);
    void RenderCells(IReportSection& row, Markup& out);
    void RenderCell(IReportObject& object, Markup& out);
    void RenderNavigationRow(IReportPageContent& content, Markup& out);
    void RenderPrevButton(Markup& out);
    void RenderNextButton(Markup& out);
    void RenderLink(std::wstring_view direction, std::wstring_view label, Markup& out);

    ContentRendererCore& m_renderer;
    const PartsProperties& m_parts;
    ReportObjectRendererCache m_objectRenderers;
};

} // namespace folvane
