#pragma once

#include "objects/report_object_renderer.h"

namespace folvane {

/// What the renderers of fields and texts share: characters in a font, inside a link.
class TypesetObjectRenderer : public ReportObjectRenderer {
public:
    using ReportObjectRenderer::ReportObjectRenderer;

protected:
    struct Link {
        WideStringBuilder url;
        WideStringBuilder target;
    };

    /// What a drill-down needs of the object. Engines see these reads, so each renderer makes them in its own
    /// order, also when the object turns out to have another link or drill-downs are off.
    struct Drilldown {
        /// False when it cannot be read.
        VARIANT_BOOL canDrillDown = VARIANT_FALSE;
        Bstr branch;
    };
    static VARIANT_BOOL CanDrillDown(const ReportObject& object) noexcept
    {
        return GetOr(object.model, &IReportObject::get_CanDrillDown);
    }
    /// An engine that cannot give it fails the object.
    static Bstr DrilldownBranch(const ReportObject& object)
    {
        return object.Text(&IReportObjectDisplayInfo::get_DrillDownBranch);
    }
    /// Both, in this order.
    static Drilldown ReadDrilldown(const ReportObject& object)
    {
        return {CanDrillDown(object), DrilldownBranch(object)};
    }

    /// The one link that this renderer keeps and refills, so that long addresses allocate once. Without a link
    /// the url is empty. Each call fires the link's event again.
    const Link& NoLink() noexcept;
    /// Reads the navigation link again for the target.
    const Link& ObjectLink(const ReportObject& object);
    const Link& ObjectLink(const ReportObject& object, const OwnLinks& links);
    const Link& DrilldownLink(const ReportObject& object, const Drilldown& drilldown);

    /// For the schemas without link targets, where a sink sees the drill-down query and may replace it.
    void GetSimpleDrilldownUrl(const ReportObject& object, const Drilldown& drilldown, WideStringBuilder& url);
    /// What `GetHyperlinkUrl` gives, in the same storage as the links above.
    const WideStringBuilder& SimpleLinkUrl(const ReportObject& object);

    void WriteFont(const ReportObject& object, IOTVRuntimeFontColor* font, Markup& out);

    /// Opens an anchor in the font, unless the url is empty. Returns whether it did.
    bool BeginLink(const ReportObject& object, IOTVRuntimeFontColor* font, TerminatedText url, TerminatedText target,
                   Markup& out);

    /// Without `encode` the host has declared the text to be markup.
    void WriteText(const wchar_t* text, bool encode, Markup& out);

    /// The font of the text that `WriteSimpleText` writes next, unless nothing there would take it.
    void WriteSimpleFont(const ReportObject& object, IOTVRuntimeFontColor* font, const WideStringBuilder& url,
                         Markup& out);
    /// Text for small devices and smart tags, always encoded, as a link unless `url` is empty.
    void WriteSimpleText(const wchar_t* text, const WideStringBuilder& url, Markup& out);

    bool IsMobile() const noexcept { return Renderer().Role() == ContentRole::Mobile; }

private:
    bool IsDrilldownShown(const ReportObject& object, const Drilldown& drilldown) const;
    void AppendCommand(std::wstring_view query, WideStringBuilder& url) const;
    bool CanRenderStyleLink() const;

    Link m_link;
    WideStringBuilder m_encoded;
};

} // namespace folvane
