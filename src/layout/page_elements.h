#pragma once

// What the elements of sections, boxes, lines and grid backgrounds have in common.

#include "objects/placement.h"

namespace folvane {

// The stacking order of a page, from back to front. Report objects stand at `DefaultZIndex`.
constexpr int kSectionZIndex = 3;
constexpr int kBoxShadowZIndex = 9;
constexpr int kBoxZIndex = 10;
constexpr int kLineZIndex = 15;
constexpr int kGridZIndex = 15;
constexpr int kGridBandZIndex = 17;
constexpr int kTopGridBandZIndex = 18;
constexpr int kGridLineZIndex = 30;

/// Stands in for the width 0, which is how a report asks for the thinnest line.
constexpr Twips kHairlineWidth = 5;

/// Clip, position and size of an element that covers exactly this area.
void WriteClippedArea(const TwipsRect& area, Markup& out);

/// Nothing for "no colour".
void WriteFill(OLE_COLOR color, Markup& out);

/// The table that keeps an otherwise empty element from collapsing; its size is added before.
void RenderSpacerTable(bool needsBlank, Markup& out);

} // namespace folvane
