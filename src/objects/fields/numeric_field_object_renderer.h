#pragma once

#include "objects/fields/field_object_netscape4_renderer.h"
#include "objects/fields/side_texts.h"
#include "objects/fields/simple_field_object_renderer.h"

namespace folvane {

/// A number in HTML 4.0 and HTML 3.2. Its side texts are padded, and the outer ones keep to the field's edges.
class NumericFieldObjectRenderer final : public FieldObjectRenderer {
public:
    using FieldObjectRenderer::FieldObjectRenderer;

private:
    ReportHorizontalAlignment GetDefaultAlignment() const noexcept override { return ReportHorizontalAlignment_Right; }
    void RenderTextLine(const FieldLine& line, Markup& out) override;
    const wchar_t* GetLineText(const FieldLine& line) override;

    void RenderCell(const ReportObject& object, IOTVRuntimeFontColor* font, const Link& link, const wchar_t* text,
                    Markup& out);

    WideStringBuilder m_text;
};

/// A number in the layout of `FieldRenderer`, with its side texts right beside the digits.
template <class FieldRenderer>
class UnpaddedNumberRenderer final : public FieldRenderer {
public:
    using FieldRenderer::FieldRenderer;

private:
    ReportHorizontalAlignment GetDefaultAlignment() const noexcept override { return ReportHorizontalAlignment_Right; }

    const wchar_t* GetLineText(const FieldLine& line) override
    {
        if (!line.isFirst)
            return line.node->text;
        const SideTexts sides(line.field);
        m_text.Clear();
        m_text.Append(sides.Text(kOuterLeft), sides.Text(kInnerLeft), TextOrEmpty(line.node->text),
                      sides.Text(kInnerRight), sides.Text(kOuterRight));
        return m_text.c_str();
    }

    WideStringBuilder m_text;
};

using NumericFieldObjectNetscape4Renderer = UnpaddedNumberRenderer<FieldObjectNetscape4Renderer>;
using SimpleNumericFieldObjectRenderer = UnpaddedNumberRenderer<SimpleFieldObjectRenderer>;

} // namespace folvane
