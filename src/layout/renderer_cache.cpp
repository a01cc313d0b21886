#include "layout/renderer_cache.h"

#include "layout/grid_object_renderer.h"
#include "layout/html32/olap_grid_object_renderer32.h"
#include "layout/html32/subreport_object_renderer32.h"
#include "layout/subreport_renderer.h"
#include "objects/fields/numeric_field_object_renderer.h"
#include "objects/pictures/flash_object_renderer.h"
#include "objects/pictures/graph_object_renderer.h"
#include "objects/text/text_field_object_renderers.h"

namespace folvane {

std::unique_ptr<ReportObjectRenderer> CreateRenderer(RendererKind kind, ContentRendererCore& renderer)
{
    switch (kind) {
    case RendererKind_Field:
        return std::make_unique<FieldObjectRenderer>(renderer);
    case RendererKind_FieldNetscape4:
        return std::make_unique<FieldObjectNetscape4Renderer>(renderer);
    case RendererKind_SimpleField:
        return std::make_unique<SimpleFieldObjectRenderer>(renderer);
    case RendererKind_NumericField:
        return std::make_unique<NumericFieldObjectRenderer>(renderer);
    case RendererKind_NumericFieldNetscape4:
        return std::make_unique<NumericFieldObjectNetscape4Renderer>(renderer);
    case RendererKind_SimpleNumericField:
        return std::make_unique<SimpleNumericFieldObjectRenderer>(renderer);
    case RendererKind_Text:
        return std::make_unique<TextObjectRenderer>(renderer);
    case RendererKind_TextNetscape4:
        return std::make_unique<TextObjectNetscape4Renderer>(renderer);
    case RendererKind_SimpleText:
        return std::make_unique<SimpleTextObjectRenderer>(renderer);
    case RendererKind_TextField:
        return std::make_unique<TextFieldObjectRenderer>(renderer);
    case RendererKind_TextFieldNetscape4:
        return std::make_unique<TextFieldObjectNetscape4Renderer>(renderer);
    case RendererKind_SimpleTextField:
        return std::make_unique<SimpleTextFieldObjectRenderer>(renderer);
    case RendererKind_Subreport32:
        return std::make_unique<SubreportObjectRenderer32>(renderer);
    case RendererKind_Grid32:
        return std::make_unique<GridObjectRenderer32>(renderer);
    case RendererKind_OlapGrid32:
        return std::make_unique<OlapGridObjectRenderer32>(renderer);
    case RendererKind_PageSubreport:
        return std::make_unique<PageSubreportObjectRenderer>(renderer);
    case RendererKind_Subreport:
        return std::make_unique<SubreportRenderer>(renderer);
    case RendererKind_Grid:
        return std::make_unique<GridObjectRenderer>(renderer);
    case RendererKind_OlapGrid:
        return std::make_unique<OlapGridObjectRenderer>(renderer);
    case RendererKind_Image:
        return std::make_unique<ImageObjectRenderer>(renderer);
    case RendererKind_SimpleImage:
        return std::make_unique<SimpleImageObjectRenderer>(renderer);
    case RendererKind_SmartTagImage:
        return std::make_unique<SmartTagImageObjectRenderer>(renderer);
    case RendererKind_PageGraph:
        return std::make_unique<PageGraphObjectRenderer>(renderer);
    case RendererKind_PartGraph:
        return std::make_unique<PartGraphObjectRenderer>(renderer);
    case RendererKind_Graph:
        return std::make_unique<GraphObjectRenderer>(renderer);
    case RendererKind_Flash:
        return std::make_unique<FlashObjectRenderer>(renderer);
    case RendererKind_ReportObject:
    default:
        return std::make_unique<ReportObjectRenderer>(renderer);
    }
}

} // namespace folvane
