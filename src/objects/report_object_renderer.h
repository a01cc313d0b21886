#pragma once

#include "framework/object_events.h"
#include "objects/placement.h"
#include "objects/style_writers.h"

namespace folvane {

/// The host's name of a frame, or "_self" without one.
const wchar_t* TargetOrSelf(const Bstr& target) noexcept;

/// Whether the objects that this renderer drives give their own element a nowrap: in a page, for Internet Explorer
/// and for a browser that is not known.
bool ObjectsWriteNowrap(ContentRendererCore& renderer, ITavirelReportDeviceInfo& device);

/// Writes the element of one report object and fires its events; a subclass writes what stands inside.
/// One instance serves all objects of its kind in a container.
class ReportObjectRenderer {
public:
    explicit ReportObjectRenderer(ContentRendererCore& renderer, int zIndex = DefaultZIndex) noexcept
        : m_renderer(renderer), m_events(renderer), m_zIndex(zIndex), m_device(renderer)
    {
    }
    virtual ~ReportObjectRenderer() = default;

    void Render(IReportObject& model, const Placement& placement, Markup& out);

protected:
    /// After `BeforeRenderObject`, before anything is added to the object's tag.
    virtual void PrepareRender(const ReportObject& /*object*/, Markup& /*out*/) {}
    virtual void RenderContent(const ReportObject& /*object*/, Markup& /*out*/) {}
    virtual TagKey GetObjectTag(const ReportObject& /*object*/) { return TavirelHtmlTextWriterTag_REPORT_OBJECT; }
    virtual bool NeedsEndTag(const ReportObject& /*object*/) { return true; }
    virtual ReportHorizontalAlignment GetDefaultAlignment() const noexcept { return ReportHorizontalAlignment_Left; }
    virtual void WriteAlignAttribute(ReportHorizontalAlignment alignment, Markup& out);

    /// The two kinds of link that an object can have of its own. Both are read, whatever the first says; a flag that
    /// cannot be read is false.
    struct OwnLinks {
        VARIANT_BOOL hasHyperlink;
        VARIANT_BOOL hasNavigationLink;
    };
    static OwnLinks ReadOwnLinks(const ReportObject& object) noexcept;
    /// Whether the object has a hyperlink, or a navigation link that the host allows.
    bool IsLinked(const OwnLinks& links) const noexcept;
    bool IsLinked(const ReportObject& object) const noexcept { return IsLinked(ReadOwnLinks(object)); }
    /// The frame that such a link opens in. Valid until the render ends.
    const wchar_t* HyperlinkTarget(const ReportObject& object) const noexcept;
    const wchar_t* HyperlinkTarget(bool hasNavigationLink) const noexcept;
    /// Appends the designer's hyperlink or the bookmark command, or nothing.
    virtual void GetHyperlinkUrl(const ReportObject& object, WideStringBuilder& url);
    void GetBookmarkUrl(const ReportObject& object, WideStringBuilder& url);
    /// The pairs of the drill-down command, without command prefix and suffix.
    Bstr GetDrilldownUrl(const ReportObject& object);

    /// The object's own, or this renderer's default.
    ReportHorizontalAlignment AlignmentOf(const ReportObject& object) const noexcept;
    /// The object's alignment as an align attribute.
    void WriteAlignment(const ReportObject& object, bool onlyIfOverridden, Markup& out);
    /// The same as a text-align style.
    void WriteTextAlignStyle(const ReportObject& object, bool onlyIfOverridden, Markup& out);

    ContentRendererCore& Renderer() const noexcept { return m_renderer; }
    /// The renderer's device, held for all objects of this kind in the container.
    ITavirelReportDeviceInfo& Device() const { return *m_device; }
    BrowserType Browser(Position where = Position::current()) const { return m_device.Browser(where); }
    bool IsWml() const noexcept { return Renderer().OutputSchema() == TavirelHtmlOutputSchema_Wml; }
    ObjectEvents& Events() noexcept { return m_events; }
    /// Of the object being written.
    const Placement& Place() const noexcept { return m_placement; }
    /// Null without a style sheet; fonts and borders are then written inline.
    const FontClassRegistry& FontColorRegistry();
    const AdornmentClassRegistry& AdornmentRegistry() noexcept;

private:
    void OpenObjectElement(const ReportObject& object, Markup& out);
    void WriteIdAttribute(const ReportObject& object, Markup& out);
    void WriteTitleAttribute(const ReportObject& object, Markup& out);
    void WriteStyleAttributes(const ReportObject& object, bool posSize, Markup& out);
    void WriteBackgroundAndAdornment(const ReportObject& object, Markup& out);
    void WriteTextAlignIfNeeded(const ReportObject& object, Markup& out);
    bool NeedsVerticalAlignWrapper(const ReportObject& object) const noexcept;
    void WriteInnerAlignStyle(const ReportObject& object, Markup& out);
    void WriteDropShadow(const ReportObject& object, Markup& out);
    TwipsRect BoxOnPage(const ReportObject& object, Twips offset = 0) const;

    ContentRendererCore& m_renderer;
    ObjectEvents m_events;
    const int m_zIndex;
    mutable ContainerDevice m_device;
    Placement m_placement;
    FontClassRegistry m_fontClasses;
    AdornmentClassRegistry m_adornmentClasses;
};

} // namespace folvane
