#pragma once

#include "objects/typeset_object_renderer.h"

namespace folvane {

/// One line of a field while it is being written.
struct FieldLine {
    const ReportObject& object;
    IFieldObject& field;
    const FieldTextLine* node;
    bool isFirst = true;

    ComPtr<IOTVRuntimeFontColor> Font() const { return Get(field, &IFieldObject::get_FontColor); }

    /// Calls `visit` for this line and each one after it.
    template <class Visit>
    void ForEach(Visit&& visit) const
    {
        for (FieldLine line = *this; line.node; line.node = line.node->next, line.isFirst = false)
            visit(line);
    }
};

/// Reads a field's lines and fires the detail events around them; a subclass lays the lines out.
class FieldRendererBase : public TypesetObjectRenderer {
public:
    using TypesetObjectRenderer::TypesetObjectRenderer;

protected:
    virtual void RenderLines(const FieldLine& first, Markup& out) = 0;

    /// May be null. Valid until the next call.
    virtual const wchar_t* GetLineText(const FieldLine& line) { return line.node->text; }

private:
    void RenderContent(const ReportObject& object, Markup& out) final;
};

} // namespace folvane
