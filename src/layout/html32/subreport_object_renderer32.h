#pragma once

#include "layout/subreport_renderer.h"

namespace folvane {

/// A subreport in a table cell: its link, or its content as a table of its own.
class SubreportObjectRenderer32 final : public SubreportRenderer {
public:
    using SubreportRenderer::SubreportRenderer;

private:
    TagKey GetObjectTag(const ReportObject& /*object*/) override { return TavirelHtmlTextWriterTag_REPORT_OBJECT; }
    bool NeedsEndTag(const ReportObject& /*object*/) override { return true; }
    Bstr GetSubreportLink(const ReportObject& object) override;
    void RenderInPlaceContent(const ReportObject& object, IReportPageContent& content, Markup& out) override;
};

} // namespace folvane
