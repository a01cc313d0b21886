#pragma once

#include "framework/content_renderer_core.h"
#include "objects/report_object.h"

namespace folvane {

constexpr int DefaultZIndex = 25;
constexpr Twips DropShadowOffset = 55;

/// Where the container that holds an object stands.
struct Placement {
    /// In page coordinates: the origin of the object's own area, and the limits that it is clipped to.
    TwipsRect container;
    /// The container's origin as the engine gives it, without page offsets.
    Twips modelLeft = 0;
    Twips modelTop = 0;
    /// Shows under an object that has a drop shadow and no background of its own.
    OLE_COLOR backgroundColor = kNoColor;
};

/// The box of an element whose border lines stand around `area`. Raises where they cannot be read.
TwipsRect AdjustBoxForBorder(TwipsRect area, IOTVRuntimeBorder& border);

/// Browsers other than Internet Explorer add the border to the size they are given, so it is taken off again.
TwipsRect CorrectBoxForBrowser(TwipsRect box, const BorderValues& border, ContentRendererCore& renderer,
                               ITavirelReportDeviceInfo& device);

/// Position, size and, where the box reaches out of the container, a clip.
void WritePositionAndSize(const TwipsRect& box, const TwipsRect& container, Markup& out);

/// A clip that ends the box at the two limits.
void WriteClipRect(const TwipsRect& box, Twips limitRight, Twips limitBottom, Markup& out);

} // namespace folvane
