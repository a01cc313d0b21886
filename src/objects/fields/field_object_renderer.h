#pragma once

#include "objects/fields/field_renderer_base.h"

namespace folvane {

/// A field in HTML 4.0 and HTML 3.2: a block for each line.
class FieldObjectRenderer : public FieldRendererBase {
public:
    using FieldRendererBase::FieldRendererBase;

protected:
    void RenderLines(const FieldLine& first, Markup& out) override;
    virtual void RenderTextLine(const FieldLine& line, Markup& out);

    /// The hyperlink or the bookmark where the object says it has one, else the drill-down.
    const Link& GetLinkUrlAndTarget(const ReportObject& object);

    /// The text, inside a font element where the font departs from the object's own class.
    void WriteFieldText(const ReportObject& object, IOTVRuntimeFontColor* font, const wchar_t* text, Markup& out);
};

} // namespace folvane
