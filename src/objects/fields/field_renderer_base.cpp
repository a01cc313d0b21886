#include "objects/fields/field_renderer_base.h"

namespace folvane {

void FieldRendererBase::RenderContent(const ReportObject& object, Markup& out)
{
    const auto field = Query<IFieldObject>(object.model);
    if (!field)
        return;
    const auto text = Query<IFieldObjectText>(field);
    const FieldTextLine* const lines = text ? Get(text, &IFieldObjectText::get_TextLines) : nullptr;
    if (!lines)
        return out.Write(L" ");

    Events().FireBeforeRenderDetailTag(out, true);
    RenderLines({object, *field, lines}, out);
    Events().FireAfterRenderDetailTag(out, true);
}

} // namespace folvane
