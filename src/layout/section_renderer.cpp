#include "layout/section_renderer.h"

#include "com/items.h"
#include "layout/page_elements.h"
#include "objects/style_writers.h"

namespace folvane {

void SectionRenderer::Render(IReportSection& section, Twips shift, Markup& out)
{
    m_events.FireBeforeRenderObject(section, out);
    const Placement placement = PlacementOf(section, shift);
    RenderElement(section, placement.container, out);
    RenderObjects(section, placement, out);
    m_events.FireAfterRenderObject(section, out);
}

Placement SectionRenderer::PlacementOf(IReportSection& section, Twips shift) const noexcept
{
    const TwipsRect area = AreaOf(section);
    const PageProperties& page = *m_renderer.Page();
    return {.container = {area.left + page.pageXOffset, area.top + page.pageYOffset - shift, area.width, area.height},
            .modelLeft = area.left,
            .modelTop = area.top,
            .backgroundColor = GetOr(section, &IReportSection::get_BackgroundColor, kNoColor)};
}

void SectionRenderer::RenderElement(IReportSection& section, const TwipsRect& area, Markup& out)
{
    const auto info = Query<IReportSectionInfo>(section);
    const Bstr cssClass = info ? Get(info, &IReportSectionInfo::get_CssClass) : Bstr();
    if (info && m_renderer.Page()->showAllPageIds)
        WriteElementId(Get(info, &IReportSectionInfo::get_Id), out);
    WriteZIndex(kSectionZIndex, out);
    if (!cssClass.empty())
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Class, cssClass);
    m_events.WriteEventHandlerAttributes(out);
    WriteClippedArea(area, out);
    if (cssClass.empty() ||
        IsTrue(GetOr(section, &IReportSection::IsPropertyOverridden, tvOverriddenPropertyBackgroundColor)))
        WriteFill(GetOr(section, &IReportSection::get_BackgroundColor), out);
    out.RenderEmptyElement(TavirelHtmlTextWriterTag_Div);
    out.WriteLine();
}

void SectionRenderer::RenderObjects(IReportSection& section, const Placement& placement, Markup& out)
{
    for (IReportObject& object : ReadableItems<IReportObject>(GetOr(section, &IReportSection::get_ReportObjects))) {
        if (GetOr(object, &IReportObject::get_Visible, VARIANT_TRUE))
            m_cache.Render(object, placement, out);
    }
}

} // namespace folvane
