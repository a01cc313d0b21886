#include "objects/layout_table.h"

namespace folvane {

Twips LayoutTableWidth(const ReportObject& object) noexcept
{
    return GetOr(object.model, &IReportObject::get_Width) - (object.borderValues.HasLines() ? kTableFrameRoom : 0);
}

void BeginTightTable(Markup& out)
{
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellpadding, L"0");
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Cellspacing, L"0");
    out.RenderBeginTag(TavirelHtmlTextWriterTag_Table);
}

void BeginLayoutTable(const ReportObject& object, Markup& out)
{
    out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_Width, LayoutTableWidth(object));
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Border, L"0");
    BeginTightTable(out);
}

} // namespace folvane
