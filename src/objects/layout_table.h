#pragma once

// The tables that lay out an object's lines where positioned blocks will not do.

#include "markup/markup.h"
#include "objects/report_object.h"

namespace folvane {

/// What browsers put around the one cell of a table.
constexpr Twips kTableFrameRoom = 75;

/// The object's width, less the room that its border takes.
Twips LayoutTableWidth(const ReportObject& object) noexcept;

/// Opens a table without cell padding and spacing.
void BeginTightTable(Markup& out);

/// Opens a tight table without a border, as wide as the object allows.
void BeginLayoutTable(const ReportObject& object, Markup& out);

} // namespace folvane
