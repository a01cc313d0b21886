#pragma once

#include "com/items.h"

#include <engine.h>

namespace folvane {

/// Calls `visit` with each coloured background of a cross-tab, as an `IGridCell&`, in the engine's order.
///
/// A background has no interface identifier of its own. It answers `IReportObject`, and the pointer it hands out
/// has the slots of `IGridCell`: the area where `IReportObject` has it, and the colour where `IReportObject` has its
/// kind. Nothing past those slots may be called through it, so it is only ever seen as an `IGridCell`. An item that
/// cannot be read or answers no `IReportObject` is passed over.
template <class Source, class Visit>
void ForEachGridBand(Source&& crossTab, Visit&& visit)
{
    for (IReportObject& item : ReadableItems<IReportObject>(GetOr(crossTab, &ICrossTabObject::get_Cells)))
        visit(reinterpret_cast<IGridCell&>(item));
}

} // namespace folvane
