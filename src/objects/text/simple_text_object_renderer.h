#pragma once

#include "objects/text/text_renderer_base.h"

namespace folvane {

/// A text for small devices and smart tags: a paragraph for each line, and the object's link on every run.
class SimpleTextObjectRenderer : public TextRendererBase {
public:
    explicit SimpleTextObjectRenderer(ContentRendererCore& renderer) noexcept
        : TextRendererBase(renderer, OnFailure::Raise)
    {
    }

private:
    /// A line while it is being written.
    struct Line {
        const ReportObject& object;
        const WideStringBuilder& url;
        bool reverseRunOrder;
    };

    void RenderParagraph(const ReportObject& object, const ShownParagraph& paragraph, Markup& out) override;
    void RenderLineElement(const Line& line, const TextElement& element, Markup& out);
    void RenderLineRuns(const Line& line, const TextRun* runs, Markup& out);
    void RenderTextRun(const Line& line, const TextRun& run, Markup& out);
};

} // namespace folvane
