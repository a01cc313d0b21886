#pragma once

#include "objects/text/text_object_renderer.h"

namespace folvane {

/// A text for an unidentified browser: a table for each paragraph, with a cell for each line.
class TextObjectNetscape4Renderer : public TextObjectRenderer {
public:
    using TextObjectRenderer::TextObjectRenderer;

private:
    void RenderParagraph(const ReportObject& object, const ShownParagraph& paragraph, Markup& out) override;
};

} // namespace folvane
