/*
 * Writes the body of a page: first its boxes and lines, then its sections, between body tags if
 * the host has set a command prefix. `RenderPageBody` decides once whether the page is laid out
 * continuously and hands the same `ContinuousLayout`, or null, to both steps, so that drawings and
 * sections agree on what is dropped. On the way `RenderSections` records the width and height of
 * the output in the renderer's page properties.
 */
#include "layout/page_renderer.h"

#include "com/items.h"
#include "layout/box_object_renderer.h"
#include "layout/continuous_layout.h"
#include "layout/line_object_renderer.h"
#include "layout/section_renderer.h"

namespace folvane {

void PageRenderer::RenderPageBody(IReportPageContent& page, Markup& out)
{
    if (!m_renderer.Page())
        return;
    // Whatever `RenderBodyTag` says, and once more for each subreport: hosts look for these tags.
    const bool hasCommands = !m_renderer.Properties().commandPrefix.empty();
    if (hasCommands)
        out.Write(L"\r\n<body>");

    const auto continuous =
        m_renderer.Page()->needRenderPageSection ? std::nullopt : std::make_optional<ContinuousLayout>(page);
    RenderDrawings(page, continuous ? &*continuous : nullptr, out);
    RenderSections(page, continuous ? &*continuous : nullptr, out);

    if (hasCommands)
        WriteBodyEnd(out);
}

void PageRenderer::RenderDrawings(IReportPageContent& page, const ContinuousLayout* continuous, Markup& out)
{
    // `DrawingArea` adds this offset to each line, and a line is cut at the right and bottom edges
    // of this area.
    const TwipsRect pageArea = {m_renderer.Page()->pageXOffset, m_renderer.Page()->pageYOffset,
                                GetOr(page, &IReportPageContent::get_PageWidth),
                                GetOr(page, &IReportPageContent::get_PageHeight)};
    // Generic, because the box and the line renderer share no base class here. Without a
    // continuous layout the drawing is rendered directly.
    const auto draw = [&](auto& drawingRenderer, auto& drawing) {
        const auto render = [&] { drawingRenderer.Render(drawing, pageArea, out); };
        continuous ? continuous->RenderClipped(drawing, render) : render();
    };

    BoxObjectRenderer boxRenderer(m_renderer);
    for (IReportBoxObject& box : ReadableItems<IReportBoxObject>(GetOr(page, &IReportPageContent::get_Boxes)))
        draw(boxRenderer, box);
    LineObjectRenderer lineRenderer(m_renderer);
    for (IReportLineObject& line : ReadableItems<IReportLineObject>(GetOr(page, &IReportPageContent::get_Lines)))
        draw(lineRenderer, line);
}

void PageRenderer::RenderSections(IReportPageContent& page, const ContinuousLayout* continuous, Markup& out)
{
    PageProperties& properties = *m_renderer.Page();
    const auto sections = GetOr(page, &IReportPageContent::get_Sections);
    // A sum over all bodies written, until the host resets it.
    const Twips width = GetOr(SectionAt(sections.Get(), 0), &IReportSection::get_Width);
    // Taken from the first section before the loop, so it counts even if that section is then
    // dropped.
    properties.htmlPageWidth = ClampToInt(properties.htmlPageWidth + width);

    SectionRenderer sectionRenderer(m_renderer);
    Twips shift = 0;
    Twips lowestBottom = 0;
    for (IReportSection& section : ReadableItems<IReportSection>(sections)) {
        const Twips height = GetOr(section, &IReportSection::get_Height);
        // A dropped section leaves no gap, as those after it move up by its height. If a section
        // of height 600 is dropped, one with top 600 and height 1000 gets the shift 600 and ends
        // at 1600 - 600 = 1000.
        if (continuous && continuous->Drops(section)) {
            shift += height;
            continue;
        }
        if (const Twips bottom = Get(section, &IReportSection::get_Top) + height; lowestBottom < bottom) {
            lowestBottom = bottom - shift;
            // Set and not summed, unlike the width. If no section is kept, the value from before
            // stays.
            properties.htmlPageHeight = ClampToInt(lowestBottom);
        }
        sectionRenderer.Render(section, shift, out);
    }
}

/// Both functions belong to the script of the hosting page.
void PageRenderer::WriteBodyEnd(Markup& out)
{
    out.Write(L"\r\n</body>");
    out.Write(L"<script language=\"javascript\">\r\n<!--");
    // The control's ID and the text after it form one identifier: the ID `Viewer1` gives
    // `Viewer1mrwdInit`.
    out.Write(L"\r\naddOnloadFunction(");
    out.Write(m_renderer.Content().postBackControlID);
    out.Write(L"mrwdInit);\r\n");
    out.Write(L"// -->\r\n</script>");
}

} // namespace folvane
