/*
 * Reads once what writing a report object needs; info must be declared before styleSheetName, and
 * border before borderValues, because each feeds the other.
 */
#include "objects/report_object.h"

namespace folvane {

ReportObject::ReportObject(IReportObject& object)
    : model(object), info(Query<IReportObjectDisplayInfo>(object)), border(Get(object, &IReportObject::get_Border)),
      borderValues(BorderValues::Read(border.Get())),
      styleSheetName(Text(&IReportObjectDisplayInfo::get_StyleSheetName)),
      isHighlighted(Get(object, &IReportObject::get_IsHighlighted))
{
}

} // namespace folvane
