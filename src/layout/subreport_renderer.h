#pragma once

#include "objects/report_object_renderer.h"

namespace folvane {

/// The engine's texts for a subreport's link and command. Those of an interface that is missing are empty.
struct SubreportTexts {
    explicit SubreportTexts(const ReportObject& object);

    /// `text`, or the subreport's name in place of an empty one.
    const Bstr& OrName(const Bstr& text) const noexcept { return text.empty() ? name : text; }

    Bstr name;
    Bstr drillDownName;
    Bstr branch;
    Bstr linkText;
    bool hasLinkContext;
};

/// An on-demand subreport as a link, and an in-place one as its content. As it stands, this class serves HTML 4.0
/// outside a page, where a subreport has neither a command of its own nor sections.
class SubreportRenderer : public ReportObjectRenderer {
public:
    using ReportObjectRenderer::ReportObjectRenderer;

protected:
    /// The pairs of the command that opens the subreport, without command prefix and suffix.
    virtual Bstr GetSubreportLink(const ReportObject& /*object*/) { return {}; }
    /// `content` already has the subreport's size.
    virtual void RenderInPlaceContent(const ReportObject& object, IReportPageContent& content, Markup& out);

    TagKey GetObjectTag(const ReportObject& object) override;
    bool NeedsEndTag(const ReportObject& object) override;

private:
    void RenderContent(const ReportObject& object, Markup& out) override;
    void RenderOnDemandTable(const ReportObject& object, ISubreportObject& subreport, Markup& out);
    void RenderLinkCell(const ReportObject& object, ISubreportObject& subreport, Markup& out);
    void RenderBodyWithoutDrilldown(IReportPageContent& content, Markup& out);
    /// The command prefix, `link`, what sinks add, and the command suffix.
    WideStringBuilder GetSubreportCommandUrl(std::wstring_view link);
};

/// A subreport on an HTML 4.0 page.
class PageSubreportObjectRenderer : public SubreportRenderer {
public:
    using SubreportRenderer::SubreportRenderer;

private:
    Bstr GetSubreportLink(const ReportObject& object) override;
    void RenderInPlaceContent(const ReportObject& object, IReportPageContent& content, Markup& out) override;
};

} // namespace folvane
