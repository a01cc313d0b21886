/*
 * Works out the box of a bordered object and writes it as position, size and clip, all in twips.
 * AdjustBoxForBorder grows an area by the room of its lines, and CorrectBoxForBrowser shrinks a
 * box by the lines that the browser will add itself. Clips are measured from the box's own corner
 * and therefore start at 0, 0.
 */
#include "objects/placement.h"

namespace folvane {

namespace {

constexpr Twips kLeastLineRoom = 20;

/// The room that a side's line takes beside the object.
Twips LineRoom(ReportLineStyle style)
{
    if (style == ReportLineStyle_None)
        return 0;
    if (style == ReportLineStyle_Double)
        return 4 * kLeastLineRoom;
    // That makes 40 twips for a line with a CSS style and 20 for one without, against 80 for a
    // double line.
    return CssLineStyle(style) ? 2 * kLeastLineRoom : kLeastLineRoom;
}

void ClipToContainer(const TwipsRect& box, const TwipsRect& container, Markup& out)
{
    if (box.Right() <= container.Right() && box.Bottom() <= container.Bottom())
        return;
    // A box that begins beyond the container is hidden by an empty clip. One that begins exactly
    // on its edge passes this test and gets a clip of width or height 0 below.
    if (box.left > container.Right() || box.top > container.Bottom())
        return out.WriteTwipsClipRect(0, 0, 0, 0);
    // Height comes before width. A box at 4000 with width 1500 in a container that ends at 5000
    // keeps a width of 1000.
    out.WriteTwipsClipRect(0, 0, std::min(box.height, container.Bottom() - box.top),
                           std::min(box.width, container.Right() - box.left));
}

} // namespace

TwipsRect AdjustBoxForBorder(TwipsRect area, IOTVRuntimeBorder& border)
{
    const auto room = [&](SideIndex side) { return LineRoom(Get(border, kBorderSides[side].getLineStyle)); };
    const Twips shadowRoom = IsTrue(Get(border, &IOTVRuntimeBorder::get_HasDropShadow)) ? kLeastLineRoom : 0;
    const Twips left = room(kLeftSide);
    const Twips top = room(kTopSide);
    // The shadow shares the room of the line instead of adding to it: a line of 40 twips already
    // covers the shadow's 20, which counts only on a side without a line.
    const Twips right = std::max(room(kRightSide), shadowRoom);
    const Twips bottom = std::max(room(kBottomSide), shadowRoom);
    // With 40 twips on the left and right, an area at 1000 with width 2000 becomes a box at 960
    // with width 2080.
    return {area.left - left, area.top - top, area.width + left + right, area.height + top + bottom};
}

TwipsRect CorrectBoxForBrowser(TwipsRect box, const BorderValues& border, ContentRendererCore& renderer,
                               ITavirelReportDeviceInfo& device)
{
    if (IsTrue(Get(device, &ITavirelReportDeviceInfo::get_IsIE)))
        return box;

    constexpr int kLargeFontsResolution = 120;
    constexpr Twips kLargeFontsLine = 24;
    constexpr Twips kUsualLine = 15;
    const Twips singleLine =
        renderer.Properties().screenResolution == kLargeFontsResolution ? kLargeFontsLine : kUsualLine;
    // A zoom of 0 or less counts as 1, which keeps the division below valid.
    const double zoom = renderer.Content().zoomFactor > 0 ? renderer.Content().zoomFactor : 1;
    const auto correction = [&](SideIndex side) -> Twips {
        const ReportLineStyle style = border.lines[side];
        if (!CssLineStyle(style))
            return 0;
        // The fraction is dropped: at zoom 2 a usual single line takes off 7 twips, from 15 / 2 =
        // 7.5.
        return TruncateToInt((style == ReportLineStyle_Double ? singleLine + kDoubleLineExtraTwips : singleLine) /
                             zoom);
    };
    box.width -= correction(kLeftSide) + correction(kRightSide);
    box.height -= correction(kTopSide) + correction(kBottomSide);
    return box;
}

void WritePositionAndSize(const TwipsRect& box, const TwipsRect& container, Markup& out)
{
    out.WriteTwipsPosition(box.top, box.left);
    out.WriteTwipsSize(box.width, box.height);
    ClipToContainer(box, container, out);
}

void WriteClipRect(const TwipsRect& box, Twips limitRight, Twips limitBottom, Markup& out)
{
    if (limitRight <= box.left || limitBottom <= box.top)
        return out.WriteTwipsClipRect(0, 0, 0, 0);
    // The limits are in the box's coordinate system and become distances from its corner: a box at
    // 1000 with a right limit of 2500 shows at most 1500. A clip is written even when the box lies
    // within both limits.
    out.WriteTwipsClipRect(0, 0, std::min(box.Bottom(), limitBottom) - box.top,
                           std::min(box.Right(), limitRight) - box.left);
}

} // namespace folvane
