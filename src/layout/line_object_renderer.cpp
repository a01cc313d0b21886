/*
 * Draws a line as a positioned `div` with one visible border: the left one for a vertical line,
 * the top one for a horizontal line. `Render` takes the position from `DrawingArea`, has
 * `StrokeOf` reduce it to direction, length and thickness, and then collects attributes and styles
 * in the markup until `RenderStrokeElement` opens the `div` that receives them. Whatever is meant
 * for the `div` must therefore be added before that call.
 */
#include "layout/line_object_renderer.h"

#include "objects/layout_table.h"
#include "objects/style_writers.h"

namespace folvane {

namespace {

struct Stroke {
    bool isVertical;
    Twips length;
    Twips thickness;
};

Stroke StrokeOf(const TwipsRect& area, const TwipsRect& container)
{
    // A tie counts as vertical, and so does a line without any extent. With width 0, top 200 and
    // bottom 3200 in a container that ends at 2000, the stroke is vertical, 1800 long and
    // `kHairlineWidth` thick.
    const bool isVertical = std::abs(area.width) <= std::abs(area.height);
    const Twips thickness = std::abs(isVertical ? area.width : area.height);
    return {.isVertical = isVertical,
            .length = isVertical ? std::min(area.Bottom(), container.Bottom()) - area.top
                                 : std::min(area.Right(), container.Right()) - area.left,
            .thickness = thickness > 0 ? thickness : kHairlineWidth};
}

void WriteStrokeStyles(IReportLineObject& line, const Stroke& stroke, Markup& out)
{
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_BorderColor,
                          ColorToHex(GetOr(line, &IReportLineObject::get_LineColor)));
    WriteBorderSideStyle(GetOr(line, &IReportLineObject::get_LineStyle), TavirelHtmlTextWriterStyle_BorderStyle, false,
                         out);
    // The shorthand sets all four sides, so it has to come before the one side that shows; written
    // after it, it would hide the line.
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_BorderWidth, L"0px");
    if (stroke.isVertical) {
        out.WriteStyleInPixels(TavirelHtmlTextWriterStyle_BORDER_LEFT_WIDTH, stroke.thickness);
        out.WriteTwipsClipRect(0, 0, stroke.length, stroke.thickness);
    } else {
        out.WriteStyleInPixels(TavirelHtmlTextWriterStyle_BORDER_TOP_WIDTH, stroke.thickness);
    }
}

void RenderStrokeElement(const Stroke& stroke, Markup& out)
{
    out.WriteStyleInPixels(stroke.isVertical ? TavirelHtmlTextWriterStyle_Height : TavirelHtmlTextWriterStyle_Width,
                           stroke.length);
    out.RenderElement(TavirelHtmlTextWriterTag_Div, [&] {
        if (!stroke.isVertical)
            return;
        // The `div` is already open here, so these go to the spacer table. A stroke shorter than
        // `kTableFrameRoom` gets the height 0, not a negative one.
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Width, L"0px");
        out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_Height,
                                   std::max<Twips>(stroke.length - kTableFrameRoom, 0));
        RenderSpacerTable(true, out);
    });
    out.WriteLine();
}

} // namespace

TwipsRect DrawingArea(IReportLineObject& drawing, const TwipsRect& container) noexcept
{
    const Twips left = GetOr(drawing, &IReportLineObject::get_Left);
    const Twips top = GetOr(drawing, &IReportLineObject::get_Top);
    return {container.left + left, container.top + top, GetOr(drawing, &IReportLineObject::get_Right) - left,
            GetOr(drawing, &IReportLineObject::get_Bottom) - top};
}

void LineObjectRenderer::Render(IReportLineObject& line, const TwipsRect& container, Markup& out)
{
    m_events.FireBeforeRenderObject(line, out);
    const TwipsRect area = DrawingArea(line, container);
    if (area.left >= container.Right() || area.top >= container.Bottom())
        return;
    const Stroke stroke = StrokeOf(area, container);

    if (m_renderer.Page()->showAllPageIds)
        WriteElementId(GetOr(line, &IReportLineObject::get_Name), out);
    WriteZIndex(m_zIndex, out);
    m_events.WriteEventHandlerAttributes(out);
    out.WriteTwipsPosition(area.top, area.left);
    // A CSS class replaces colour, border style, border widths and clip; position, stacking and
    // length are written either way.
    if (const Bstr cssClass = GetOr(line, &IReportLineObject::get_CssClass); !cssClass.empty())
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Class, cssClass);
    else
        WriteStrokeStyles(line, stroke, out);
    RenderStrokeElement(stroke, out);
    m_events.FireAfterRenderObject(line, out);
}

} // namespace folvane
