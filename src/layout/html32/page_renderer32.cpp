/*
 * Lays out a page for HTML 3.2 as a single table, whose boundaries come from the corners of the
 * sections and from their visible objects. The table is complete before any of it is written, so a
 * failure while building leaves no partial table in the output.
 */
#include "layout/html32/page_renderer32.h"

#include "com/items.h"
#include "layout/continuous_layout.h"
#include "layout/html32/table_writer32.h"

namespace folvane {

namespace {

/// `shift` is the height of the sections that were dropped above this one.
void CollectBoundaries(IReportSection& section, Twips shift, PageTable32& table)
{
    const TwipsRect area = AreaOf(section);
    // With 1200 twips dropped above, a section at 3000 moves to 1800, and an object 100 below its
    // top lands at 1900.
    const Twips top = area.top - shift;
    const OLE_COLOR color = GetOr(section, &IReportSection::get_BackgroundColor);

    table.AddCorner(area.left, top, color);
    for (IReportObject& object : ReadableItems<IReportObject>(GetOr(section, &IReportSection::get_ReportObjects))) {
        // An object whose visibility cannot be read counts as hidden.
        if (!IsTrue(GetOr(object, &IReportObject::get_Visible)))
            continue;
        TwipsRect place = AreaOf(object);
        place.left += area.left;
        place.top += top;
        table.AddObject({.object = &object, .area = place, .sectionLeft = area.left, .sectionTop = area.top}, color);
    }
    // The closing corner keeps the section's full height, even if it has no objects.
    table.AddCorner(area.Right(), top + area.height, color);
}

} // namespace

void PageRenderer32::Render(IReportPageContent& content, Markup& out)
{
    RenderTable(BuildTable(content), m_renderer, out);
}

PageTable32 PageRenderer32::BuildTable(IReportPageContent& content)
{
    // Whether headers and footers are shown is the page renderer's setting. Another renderer comes here only
    // through an in-place subreport.
    if (!m_renderer.Page())
        ThrowHResultMessageAt(LOCALE_USER_DEFAULT, E_FAIL,
                              L"In HTML 3.2 only the report page renderer can show a subreport in place");
    std::optional<ContinuousLayout> continuous;
    if (!m_renderer.Page()->needRenderPageSection)
        continuous.emplace(content, UncountedPages::HaveNoLastPage);

    PageTable32 table;
    Twips shift = 0;
    for (IReportSection& section : ReadableItems<IReportSection>(GetOr(content, &IReportPageContent::get_Sections))) {
        // A dropped section moves only those read after it.
        if (continuous && continuous->Drops(section))
            shift += GetOr(section, &IReportSection::get_Height);
        else
            CollectBoundaries(section, shift, table);
    }
    table.PlaceCells();
    return table;
}

} // namespace folvane
