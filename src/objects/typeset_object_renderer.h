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

    /// The one link that this renderer keeps and refills, so that long addresses allocate once. Without a link
    /// the url is empty. Each call fires the link's event again.
    const Link& NoLink() noexcept;
    const Link& ObjectLink(const ReportObject& object);
    const Link& DrilldownLink(const ReportObject& object, std::wstring_view branch);

    /// For the schemas without link targets, where a sink sees the drill-down query and may replace it.
    void GetSimpleDrilldownUrl(const ReportObject& object, std::wstring_view branch, WideStringBuilder& url);

    /// Read before the link is chosen, whichever it turns out to be, so that an engine that cannot give it fails the
    /// object.
    static Bstr DrilldownBranch(const ReportObject& object)
    {
        return object.Text(&IReportObjectDisplayInfo::get_DrillDownBranch);
    }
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
    bool CanDrillDown(const ReportObject& object, std::wstring_view branch) const;
    void AppendCommand(std::wstring_view query, WideStringBuilder& url) const;
    bool CanRenderStyleLink() const;

    Link m_link;
    WideStringBuilder m_encoded;
};

} // namespace folvane
