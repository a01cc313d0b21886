#pragma once

#include "objects/fields/field_renderer_base.h"

namespace folvane {

/// A field for small devices and smart tags: a paragraph for each line.
class SimpleFieldObjectRenderer : public FieldRendererBase {
public:
    using FieldRendererBase::FieldRendererBase;

private:
    void RenderLines(const FieldLine& first, Markup& out) override;
    void GetHyperlinkUrl(const ReportObject& object, WideStringBuilder& url) override;
    void RenderTextLine(const FieldLine& line, Markup& out);
};

} // namespace folvane
