#pragma once

#include "objects/text/text_model.h"
#include "objects/typeset_object_renderer.h"

namespace folvane {

/// Finds the paragraphs and lines that this page shows of a text, and fires the detail events around them.
class TextRendererBase : public TypesetObjectRenderer {
protected:
    TextRendererBase(ContentRendererCore& renderer, OnFailure onUnreadableParagraph) noexcept
        : TypesetObjectRenderer(renderer), m_onUnreadableParagraph(onUnreadableParagraph)
    {
    }

    void RenderContent(const ReportObject& object, Markup& out) override;
    virtual TextBody GetParagraphs(const ReportObject& object);
    virtual void RenderParagraph(const ReportObject& object, const ShownParagraph& paragraph, Markup& out) = 0;

    /// Valid until the next call.
    const std::vector<const TextRun*>& ShownRuns(const TextElement& element, bool reverse, OnFailure onFailure);

private:
    const OnFailure m_onUnreadableParagraph;
    std::vector<const TextRun*> m_shownRuns;
};

} // namespace folvane
