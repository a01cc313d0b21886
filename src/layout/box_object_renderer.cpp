/*
 * Writes a report box as markup: two shadow strips if wanted, then one positioned element with
 * border, fill and a spacer table inside. Styles and attributes are gathered in `out` for the
 * element that is rendered next, so the strips must be complete before the box writes its own. The
 * events enclose the whole output.
 */
#include "layout/box_object_renderer.h"

#include "layout/line_object_renderer.h"
#include "objects/layout_table.h"
#include "objects/style_writers.h"

namespace folvane {

namespace {

Twips VisibleWidth(long lineWidth)
{
    // A width of zero still means a visible line, the thinnest one.
    return lineWidth == 0 ? kHairlineWidth : lineWidth;
}

/// Two strips in the colour of the border, at the right and below, since the box itself may be transparent.
void RenderShadow(IReportBoxObject& box, const TwipsRect& area, const TwipsRect& page, const Bstr& cssClass,
                  Markup& out)
{
    // Each strip is left, top, width and height relative to the box. With an offset of 60, a box
    // of 1000 by 500 gets one strip at (1000, 60), 60 wide and 500 high, and one at (60, 500),
    // 1000 wide and 60 high. They overlap in the lower right corner.
    const TwipsRect strips[] = {{area.width, DropShadowOffset, DropShadowOffset, area.height},
                                {DropShadowOffset, area.height, area.width, DropShadowOffset}};
    for (const TwipsRect& strip : strips) {
        WriteZIndex(kBoxShadowZIndex, out);
        out.WriteTwipsPosition(area.top + strip.top, area.left + strip.left);
        out.WriteTwipsSize(strip.width, strip.height);
        if (!cssClass.empty())
            out.AddAttribute(TavirelHtmlTextWriterAttribute_Class, cssClass);
        WriteFill(GetOr(box, &IReportBoxObject::get_LineColor), out);
        // Clipped as if the box stood in the page's corner.
        WriteClipRect({page.left + strip.left, page.top + strip.top, strip.width, strip.height},
                      page.Right() - GetOr(box, &IReportBoxObject::get_LineWidth), INT32_MAX, out);
        out.RenderEmptyElement(TavirelHtmlTextWriterTag_Div);
    }
}

void WriteBorderStyles(IReportBoxObject& box, Markup& out)
{
    const ReportLineStyle style = GetOr(box, &IReportBoxObject::get_LineStyle);
    if (style == ReportLineStyle_None)
        return;
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_BorderColor,
                          ColorToHex(GetOr(box, &IReportBoxObject::get_LineColor)));
    WriteBorderSideStyle(style, TavirelHtmlTextWriterStyle_BorderStyle,
                         GetOr(box, &IReportBoxObject::get_HasDropShadow), out);

    const Twips width = VisibleWidth(GetOr(box, &IReportBoxObject::get_LineWidth));
    const bool hasTop = IsTrue(GetOr(box, &IReportBoxObject::get_HasTopEdge));
    const bool hasBottom = IsTrue(GetOr(box, &IReportBoxObject::get_HasBottomEdge));
    // One width serves all four sides here. Otherwise each side gets its own, and an absent edge
    // needs an explicit 0 because the border style applies to the whole element. Left and right
    // are always drawn.
    if (hasTop && hasBottom)
        return out.WriteStyleInPixels(TavirelHtmlTextWriterStyle_BorderWidth, width);
    out.WriteStyleInPixels(TavirelHtmlTextWriterStyle_BORDER_LEFT_WIDTH, width);
    out.WriteStyleInPixels(TavirelHtmlTextWriterStyle_BORDER_RIGHT_WIDTH, width);
    out.WriteStyleInPixels(TavirelHtmlTextWriterStyle_BORDER_TOP_WIDTH, hasTop ? width : 0);
    out.WriteStyleInPixels(TavirelHtmlTextWriterStyle_BORDER_BOTTOM_WIDTH, hasBottom ? width : 0);
}

/// A line width rounded to the pixels that the browser draws, in unzoomed twips.
Twips DrawnWidth(Twips width, double zoom, int resolution)
{
    // The result is divided by the zoom below.
    if (zoom == 0)
        return 0;
    // As the writer does.
    if (resolution <= 0)
        resolution = kDefaultResolution;
    const int zoomed = TruncateToInt(static_cast<double>(width) * zoom);
    // The sign is set aside, so negative widths round like positive ones.
    const int pixels = zoomed < 0 ? -TwipsToPixels(-zoomed, resolution) : TwipsToPixels(zoomed, resolution);
    const int twipsPerPixel = kTwipsPerInch / resolution;
    // At 96 pixels per inch a pixel is 15 twips. A width of 20 at zoom 1.5 becomes 30 twips or 2
    // pixels, and 2 × 15 / 1.5 leads back to 20.
    return TruncateToInt(static_cast<double>(pixels) * twipsPerPixel / zoom);
}

} // namespace

void BoxObjectRenderer::Render(IReportBoxObject& box, const TwipsRect& page, Markup& out)
{
    m_events.FireBeforeRenderObject(box, out);
    const TwipsRect outline = DrawingArea(box, page);
    const Bstr cssClass = GetOr(box, &IReportBoxObject::get_CssClass);
    if (GetOr(box, &IReportBoxObject::get_HasDropShadow))
        RenderShadow(box, outline, page, cssClass, out);

    // The shadow above uses the full outline; just the box element itself shrinks by its border.
    const TwipsRect area = AdjustSizeForBorder(outline, box);
    if (m_renderer.Page()->showAllPageIds)
        WriteElementId(GetOr(box, &IReportBoxObject::get_Name), out);
    WriteZIndex(kBoxZIndex, out);
    out.WriteTwipsPosition(area.top, area.left);
    out.WriteTwipsSize(area.width, area.height);
    if (area.width > page.width)
        out.WriteTwipsClipRect(0, 0, area.height, area.width);
    // With a class, border and fill are left to the style sheet. The size has still been reduced
    // by the line width of the box.
    if (cssClass.empty()) {
        WriteBorderStyles(box, out);
        WriteFill(GetOr(box, &IReportBoxObject::get_FillColor), out);
    } else {
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Class, cssClass);
    }
    m_events.WriteEventHandlerAttributes(out);
    RenderElement(box, area, out);
    m_events.FireAfterRenderObject(box, out);
}

TwipsRect BoxObjectRenderer::AdjustSizeForBorder(TwipsRect area, IReportBoxObject& box)
{
    // For this browser the size stays as it is; for the others the border is treated as lying
    // outside width and height.
    if (Get(box, &IReportBoxObject::get_LineStyle) == ReportLineStyle_None || m_device.Browser() == BrowserIE6Up)
        return area;
    const Twips border = DrawnWidth(VisibleWidth(Get(box, &IReportBoxObject::get_LineWidth)),
                                    m_renderer.Content().zoomFactor, m_renderer.Properties().screenResolution);
    if (IsTrue(Get(box, &IReportBoxObject::get_HasTopEdge)))
        area.height -= border;
    if (IsTrue(Get(box, &IReportBoxObject::get_HasBottomEdge)))
        area.height -= border;
    // Both sides have a border whatever the edges are, while the height loses just the edges that
    // exist. A 1000 by 500 box with a border of 20 and no bottom edge becomes 960 by 480.
    area.width -= 2 * border;
    return area;
}

void BoxObjectRenderer::RenderElement(IReportBoxObject& box, const TwipsRect& area, Markup& out)
{
    const bool hasBorder = GetOr(box, &IReportBoxObject::get_LineStyle) != ReportLineStyle_None;
    // The table stays clear of the border on both axes, without regard to absent edges. This comes
    // on top of the reduction that `AdjustSizeForBorder` has made to `area`.
    const Twips inset =
        hasBorder ? 2 * VisibleWidth(GetOr(box, &IReportBoxObject::get_LineWidth)) + kTableFrameRoom : 0;
    out.RenderElement(TavirelHtmlTextWriterTag_Div, [&] {
        out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_Width, area.width - inset);
        out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_Height, area.height - inset);
        RenderSpacerTable(m_device.Browser() == BrowserUnidentified, out);
    });
    out.WriteLine();
}

} // namespace folvane
