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
    return CssLineStyle(style) ? 2 * kLeastLineRoom : kLeastLineRoom;
}

void ClipToContainer(const TwipsRect& box, const TwipsRect& container, Markup& out)
{
    if (box.Right() <= container.Right() && box.Bottom() <= container.Bottom())
        return;
    if (box.left > container.Right() || box.top > container.Bottom())
        return out.WriteTwipsClipRect(0, 0, 0, 0);
    out.WriteTwipsClipRect(0, 0, std::min(box.height, container.Bottom() - box.top),
                           std::min(box.width, container.Right() - box.left));
}

} // namespace

TwipsRect AdjustBoxForBorder(TwipsRect area, const BorderValues& border) noexcept
{
    const Twips shadowRoom = IsTrue(border.hasDropShadow) ? kLeastLineRoom : 0;
    const Twips left = LineRoom(border.lines[kLeftSide]);
    const Twips top = LineRoom(border.lines[kTopSide]);
    const Twips right = std::max(LineRoom(border.lines[kRightSide]), shadowRoom);
    const Twips bottom = std::max(LineRoom(border.lines[kBottomSide]), shadowRoom);
    return {area.left - left, area.top - top, area.width + left + right, area.height + top + bottom};
}

TwipsRect CorrectBoxForBrowser(TwipsRect box, const BorderValues& border, ContentRendererCore& renderer)
{
    if (IsTrue(Get(renderer.Device(), &ITavirelReportDeviceInfo::get_IsIE)))
        return box;

    constexpr int kLargeFontsResolution = 120;
    constexpr Twips kDoubleLineExtra = 60;
    const Twips singleLine = renderer.Properties().screenResolution == kLargeFontsResolution ? 24 : 15;
    const double zoom = renderer.Content().zoomFactor > 0 ? renderer.Content().zoomFactor : 1;
    const auto correction = [&](SideIndex side) -> Twips {
        const ReportLineStyle style = border.lines[side];
        if (!CssLineStyle(style))
            return 0;
        return TruncateToInt((style == ReportLineStyle_Double ? singleLine + kDoubleLineExtra : singleLine) / zoom);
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
    out.WriteTwipsClipRect(0, 0, std::min(box.Bottom(), limitBottom) - box.top,
                           std::min(box.Right(), limitRight) - box.left);
}

} // namespace folvane
