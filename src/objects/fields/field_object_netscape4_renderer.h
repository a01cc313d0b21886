#pragma once

#include "objects/fields/field_object_renderer.h"

namespace folvane {

/// A field for an unidentified browser, which may know no positioned blocks: the lines are the rows of a table.
class FieldObjectNetscape4Renderer : public FieldObjectRenderer {
public:
    using FieldObjectRenderer::FieldObjectRenderer;

private:
    void RenderLines(const FieldLine& first, Markup& out) override;
    bool IsLeftAligned(const ReportObject& object) const noexcept;
};

} // namespace folvane
