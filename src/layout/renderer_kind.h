#pragma once

#include "framework/content_renderer_core.h"

#include <engine.h>

namespace folvane {

/// One value for each class of object renderer.
enum RendererKind {
    RendererKind_ReportObject,
    RendererKind_Image,
    RendererKind_SimpleImage,
    RendererKind_SmartTagImage,
    RendererKind_PageGraph,
    RendererKind_PartGraph,
    RendererKind_Graph,
    RendererKind_Field,
    RendererKind_SimpleField,
    RendererKind_TextField,
    RendererKind_SimpleTextField,
    RendererKind_NumericField,
    RendererKind_SimpleNumericField,
    RendererKind_Text,
    RendererKind_SimpleText,
    RendererKind_PageSubreport,
    RendererKind_Subreport,
    RendererKind_Subreport32,
    RendererKind_Grid,
    RendererKind_Grid32,
    RendererKind_OlapGrid,
    RendererKind_OlapGrid32,
    RendererKind_TextNetscape4,
    RendererKind_TextFieldNetscape4,
    RendererKind_FieldNetscape4,
    RendererKind_NumericFieldNetscape4,
    RendererKind_Flash,
};
constexpr size_t kRendererKindCount = RendererKind_Flash + 1;

/// By the object's kind, the output schema, the browser and the kind of the driving renderer.
RendererKind GetRendererKind(IReportObject& object, ContentRendererCore& renderer, BrowserType browser);

} // namespace folvane
