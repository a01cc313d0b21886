#pragma once

#include "objects/text/text_renderer_base.h"

namespace folvane {

/// A text in HTML 4.0 and HTML 3.2: a block for each paragraph and for each of its lines, and spans for the runs.
class TextObjectRenderer : public TextRendererBase {
public:
    explicit TextObjectRenderer(ContentRendererCore& renderer) noexcept : TextRendererBase(renderer, OnFailure::Ignore)
    {
    }

protected:
    void RenderParagraph(const ReportObject& object, const ShownParagraph& paragraph, Markup& out) override;
    /// Also says "left", because a paragraph may have to undo the alignment of its object.
    void WriteAlignAttribute(ReportHorizontalAlignment alignment, Markup& out) override;

    /// What stands inside the element of one line.
    void RenderLine(const ReportObject& object, const ShownParagraph& paragraph, long index, Markup& out);

    /// The link that every run of the object gets. Returns whether an anchor was opened.
    virtual bool BeginObjectLink(const ReportObject& object, IOTVRuntimeFontColor* font, Markup& out);

private:
    /// A line while it is being written.
    struct Line {
        const ReportObject& object;
        /// Of the first run that the reader sees. Stands in where a link or an empty stretch has no font.
        IOTVRuntimeFontColor* font;
        bool reverseRunOrder;
    };

    void RenderContent(const ReportObject& object, Markup& out) override;
    IOTVRuntimeFontColor* GetLineFontColor(const TextRun* ownRuns, const TextItems& elements, bool reverse);
    void RenderLineElement(const Line& line, const TextElement& element, Markup& out);
    void RenderTextRuns(const Line& line, const std::vector<const TextRun*>& runs, Markup& out);
    void RenderLineRuns(const Line& line, const TextRun* runs, Markup& out);
    void RenderEmptyStretch(const Line& line, Markup& out);
    void BeginRunSpan(const ReportObject& object, const TextRun& run, Markup& out);
    bool BeginRunLink(const ReportObject& object, IOTVRuntimeFontColor* font, const TextRun& run, Markup& out);

    /// Of the span opened last, also in an earlier object. It gives an empty line its height.
    ComPtr<IOTVRuntimeFontColor> m_currentFontColor;
    bool m_encodesText = true;
};

} // namespace folvane
