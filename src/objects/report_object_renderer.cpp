/*
 * Writes one report object as a markup element, with Render driving the whole sequence. Attributes
 * and styles are collected first and belong to the tag that is opened next; the subclass's content
 * follows, then the end tags and, if wanted, a separate shadow element. Render stores the
 * placement in a member, and the position, background and shadow helpers read it from there, so
 * they are meant to run only inside a render. The registry getters at the end fill their members
 * on first use, to serve the objects rendered later.
 */
#include "objects/report_object_renderer.h"

#include "com/depth_limit.h"
#include "objects/style_writers.h"

namespace folvane {

namespace {

/// The page script scrolls to the element of this id.
constexpr const wchar_t* kHighlightId = L"TavirelHighLighted";
constexpr const wchar_t* kHighlightColor = L"#FFA500";
// Taken off the renderer's z-index for the shadow: a renderer at 30 puts its shadows at 10.
constexpr int kShadowDepth = 20;

bool NeedsNoWrap(ITavirelReportDeviceInfo& device)
{
    // Read before the comparison, so the flag is asked for whatever the browser type is; inside
    // the `||` an unidentified browser would skip it.
    const bool isIE = Get(device, &ITavirelReportDeviceInfo::get_IsIE);
    return Get(device, &ITavirelReportDeviceInfo::get_BrowserType) == BrowserUnidentified || isIE;
}

} // namespace

bool ObjectsWriteNowrap(ContentRendererCore& renderer, ITavirelReportDeviceInfo& device)
{
    return renderer.Role() == ContentRole::Page && NeedsNoWrap(device);
}

void ReportObjectRenderer::Render(IReportObject& model, const Placement& placement, Markup& out)
{
    // Subreports and grids render their objects through here again.
    const DepthGuard level(m_renderer.ObjectDepth(), kObjectNesting);
    // Replaced by each render. BoxOnPage and the background code add to or fall back on these
    // values, so this has to come before any of them.
    m_placement = placement;
    // Fired before `object` is built from the model, so that values taken there are the ones a
    // handler has left.
    m_events.FireBeforeRenderObject(model, out);
    const ReportObject object(model);
    PrepareRender(object, out);
    const TagFlags flags = m_events.FireBeforeRenderObjectTag(out);
    // Settled before the tag is opened, because the answer also decides which element gets the
    // text alignment: the outer one without a wrapper, the inner one with it.
    const bool hasWrapper = flags.alwaysNeedAlignAttribute && NeedsVerticalAlignWrapper(object);
    const PageProperties* const page = m_renderer.Page();

    // A highlighted object needs its id even where the event asks for none, or the page script
    // would find nothing to scroll to.
    if (flags.needIdAttribute || !page || page->showAllPageIds || object.isHighlighted)
        WriteIdAttribute(object, out);
    WriteTitleAttribute(object, out);
    if (flags.needStyleAttribute)
        WriteStyleAttributes(object, flags.posSizeAttribute, out);
    if (flags.alwaysNeedAlignAttribute && !hasWrapper)
        WriteTextAlignIfNeeded(object, out);
    if (flags.needEventAttribute)
        m_events.WriteEventHandlerAttributes(out);
    // Attributes added after this call no longer reach the object's own element but the next one
    // opened.
    OpenObjectElement(object, out);

    if (hasWrapper) {
        WriteInnerAlignStyle(object, out);
        WriteTextAlignIfNeeded(object, out);
        out.RenderBeginTag(GetObjectTag(object));
    }
    RenderContent(object, out);
    // A container's element closes itself, the wrapper too; an end tag more would close what holds the object.
    // The cell that stands in for it in a report part does not.
    if (hasWrapper && NeedsEndTag(object))
        out.RenderEndTag();
    // In a report part, an object whose NeedsEndTag is false still gets one end tag, for the cell.
    // An ordinary object with a wrapper gets two, first the inner element and then the outer.
    if (NeedsEndTag(object) || m_renderer.Role() == ContentRole::Parts)
        out.RenderEndTag();
    out.WriteLine();

    // The shadow is an element beside the object, written after the object is closed. It is placed
    // by coordinates alone, so it is left out when the object itself is not positioned.
    if (flags.needStyleAttribute && flags.posSizeAttribute && object.borderValues.hasDropShadow)
        WriteDropShadow(object, out);
    m_events.FireAfterRenderObject(model, out);
}

void ReportObjectRenderer::OpenObjectElement(const ReportObject& object, Markup& out)
{
    if (ObjectsWriteNowrap(m_renderer, Device()))
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Nowrap, L"true");
    // Report parts are laid out as table cells.
    out.RenderBeginTag(m_renderer.Role() == ContentRole::Parts ? TavirelHtmlTextWriterTag_Td : GetObjectTag(object));
}

void ReportObjectRenderer::WriteIdAttribute(const ReportObject& object, Markup& out)
{
    // The highlight id takes the place of the object's own, and the early return keeps a second id
    // off the element.
    if (IsTrue(object.isHighlighted)) {
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Id, kHighlightId);
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Name, kHighlightId);
        return;
    }
    const Bstr name = object.Text(&IReportObjectDisplayInfo::get_ObjectName);
    const Bstr branch = object.Text(&IReportObjectDisplayInfo::get_DrillDownBranch);
    // Name "Text1" with branch "2" gives "Text1-2", and without a branch just "Text1". If both are
    // empty, WriteElementId adds nothing.
    WriteElementId(Join(name, branch.empty() ? L"" : L"-", branch), out);
}

void ReportObjectRenderer::WriteTitleAttribute(const ReportObject& object, Markup& out)
{
    if (const Bstr toolTip = object.Text(&IReportObjectDisplayInfo::get_ToolTipText); !toolTip.empty())
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Title, toolTip);
}

void ReportObjectRenderer::WriteStyleAttributes(const ReportObject& object, bool posSize, Markup& out)
{
    WriteZIndex(m_zIndex, out);
    if (posSize)
        WritePositionAndSize(CorrectBoxForBrowser(BoxOnPage(object), object.borderValues, m_renderer, Device()),
                             m_placement.container, out);
    WriteBackgroundAndAdornment(object, out);
}

void ReportObjectRenderer::WriteBackgroundAndAdornment(const ReportObject& object, Markup& out)
{
    // The shadow is a filled element behind the object and would show through a transparent one.
    if (!IsColor(object.borderValues.backgroundColor) && IsTrue(object.borderValues.hasDropShadow)) {
        // The colour behind the object comes from the placement; where that is no colour either,
        // the fill is white.
        const OLE_COLOR behind = m_placement.backgroundColor;
        WriteBackgroundColor(IsColor(behind) ? ColorToHex(behind).c_str() : L"#FFFFFF", out);
    }
    if (IsTrue(object.isHighlighted))
        WriteBackgroundColor(kHighlightColor, out);
    WriteAdornmentClass(object.border.Get(), object.borderValues, object.styleSheetName, AdornmentRegistry(), out);
}

void ReportObjectRenderer::WriteTextAlignIfNeeded(const ReportObject& object, Markup& out)
{
    // An object with its own class gets the style only where its alignment is overridden. For an
    // unidentified browser, an object with border lines gets none at all.
    if (Browser() != BrowserUnidentified || !object.borderValues.HasLines())
        WriteTextAlignStyle(object, object.HasOwnClass(), out);
}

bool ReportObjectRenderer::NeedsVerticalAlignWrapper(const ReportObject& object) const noexcept
{
    // Top-aligned content needs no wrapper, and neither does an alignment left to the object's own
    // class, unless the object overrides it.
    const ReportVerticalAlignment alignment = GetOr(object.model, &IReportObject::get_VerticalAlignment);
    if (alignment != ReportVerticalAlignment_Middle && alignment != ReportVerticalAlignment_Bottom)
        return false;
    if (m_renderer.OutputSchema() == TavirelHtmlOutputSchema_Html32)
        return false;
    if (object.HasOwnClass() &&
        !IsTrue(GetOr(object.model, &IReportObject::IsPropertyOverridden, tvOverriddenPropertyVerticalAlignment)))
        return false;
    const long contentHeight = GetOr(object.model, &IReportObject::get_ContentHeight);
    // Only content shorter than the object leaves room to move: 400 in a height of 1000 gets a
    // wrapper, 1000 in 1000 does not, and neither does an unknown height of 0.
    return contentHeight > 0 && contentHeight < GetOr(object.model, &IReportObject::get_Height);
}

void ReportObjectRenderer::WriteInnerAlignStyle(const ReportObject& object, Markup& out)
{
    const bool isMiddle = GetOr(object.model, &IReportObject::get_VerticalAlignment) == ReportVerticalAlignment_Middle;
    const Twips contentHeight = GetOr(object.model, &IReportObject::get_ContentHeight);
    // The top edge goes to the middle or the bottom of the object, and the negative margin pulls
    // the content back up. With a height of 1000 and content of 600 twips, middle gives 500 - 300
    // = 200 and bottom gives 1000 - 600 = 400.
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_TOP, isMiddle ? L"50%" : L"100%");
    out.WriteStyleInPixels(TavirelHtmlTextWriterStyle_MARGIN_TOP, isMiddle ? -contentHeight / 2 : -contentHeight);
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_Width, L"100%");
}

void ReportObjectRenderer::WriteDropShadow(const ReportObject& object, Markup& out)
{
    WriteZIndex(m_zIndex - kShadowDepth, out);
    // The object's own box moved right and down by the same offset. The browser correction made in
    // WriteStyleAttributes is not applied here.
    WritePositionAndSize(BoxOnPage(object, DropShadowOffset), m_placement.container, out);
    WriteBackgroundColor(ColorToHex(object.borderValues.borderColor), out);
    out.RenderBeginTag(GetObjectTag(object));
    if (NeedsEndTag(object))
        out.RenderEndTag();
}

TwipsRect ReportObjectRenderer::BoxOnPage(const ReportObject& object, Twips offset) const
{
    TwipsRect area = AreaOf(object.model);
    // The model's position is relative to the container, so the container's is added: 300 inside a
    // container at 1440 becomes 1740. The border adjustment comes last and works on the moved box.
    area.left += m_placement.container.left + offset;
    area.top += m_placement.container.top + offset;
    return object.border ? AdjustBoxForBorder(area, *object.border) : area;
}

ReportHorizontalAlignment ReportObjectRenderer::AlignmentOf(const ReportObject& object) const noexcept
{
    const ReportHorizontalAlignment alignment = GetOr(object.model, &IReportObject::get_HorizontalAlignment);
    // "Default" is resolved by the subclass, so the same model value can align differently for
    // different kinds of object.
    return alignment == ReportHorizontalAlignment_Default ? GetDefaultAlignment() : alignment;
}

void ReportObjectRenderer::WriteAlignAttribute(ReportHorizontalAlignment alignment, Markup& out)
{
    // Left has no word, so no attribute is written for it.
    if (const wchar_t* word = AlignmentWord(alignment))
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Align, word);
}

void ReportObjectRenderer::WriteAlignment(const ReportObject& object, bool onlyIfOverridden, Markup& out)
{
    // The override is asked for first, even when the caller wants the alignment in any case, so a
    // failing read is noticed in both cases. WriteTextAlignStyle asks through GetOr and only when
    // the answer matters.
    if (IsTrue(Get(object.model, &IReportObject::IsPropertyOverridden, tvOverriddenPropertyHorizontalAlignment)) ||
        !onlyIfOverridden)
        WriteAlignAttribute(AlignmentOf(object), out);
}

void ReportObjectRenderer::WriteTextAlignStyle(const ReportObject& object, bool onlyIfOverridden, Markup& out)
{
    if (onlyIfOverridden &&
        !IsTrue(GetOr(object.model, &IReportObject::IsPropertyOverridden, tvOverriddenPropertyHorizontalAlignment)))
        return;
    if (const wchar_t* word = AlignmentWord(AlignmentOf(object)))
        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_TEXT_ALIGN, word);
}

const FontClassRegistry& ReportObjectRenderer::FontColorRegistry()
{
    // An empty registry counts as not yet fetched, so without a style sheet the renderer is asked
    // again on each call. The returned reference is to a member and lives as long as this object.
    if (!m_fontClasses.com)
        m_fontClasses = FontClassRegistry(m_renderer.FontColorRegistry());
    return m_fontClasses;
}

const AdornmentClassRegistry& ReportObjectRenderer::AdornmentRegistry() noexcept
{
    if (!m_adornmentClasses.com)
        m_adornmentClasses = AdornmentClassRegistry(m_renderer.AdornmentRegistry());
    return m_adornmentClasses;
}

} // namespace folvane
