#include "layout/renderer_kind.h"

namespace folvane {

namespace {

struct Output {
    TavirelHtmlOutputSchema schema;
    BrowserType browser;
    bool isPage;

    bool IsHtml32() const noexcept { return schema == TavirelHtmlOutputSchema_Html32; }
    bool IsHtml40() const noexcept { return schema == TavirelHtmlOutputSchema_Html40; }

    RendererKind ForText(RendererKind usual, RendererKind unidentified, RendererKind simple) const noexcept
    {
        if (!IsHtml32() && !IsHtml40())
            return simple;
        return browser == BrowserUnidentified ? unidentified : usual;
    }

    RendererKind ForPicture() const noexcept
    {
        if (IsHtml32() || IsHtml40())
            return RendererKind_Image;
        return schema == TavirelHtmlOutputSchema_TVSmartTag ? RendererKind_SmartTagImage : RendererKind_SimpleImage;
    }

    RendererKind ForSubreport() const noexcept
    {
        if (IsHtml40())
            return isPage ? RendererKind_PageSubreport : RendererKind_Subreport;
        return IsHtml32() ? RendererKind_Subreport32 : RendererKind_ReportObject;
    }

    RendererKind ForGrid(RendererKind positioned, RendererKind table) const noexcept
    {
        if (schema == TavirelHtmlOutputSchema_cHtml || schema == TavirelHtmlOutputSchema_Wml)
            return RendererKind_ReportObject;
        if (!isPage || IsHtml32())
            return table;
        return IsHtml40() ? positioned : RendererKind_ReportObject;
    }
};

bool IsDrilldownGraph(IReportObject& graph, ContentRendererCore& renderer)
{
    const bool hasHyperlink = IsTrue(Get(graph, &IReportObject::get_HasHyperlink));
    const bool hasNavigationLink = IsTrue(Get(graph, &IReportObject::get_HasNavigationLink));
    return !hasHyperlink && !hasNavigationLink && IsTrue(renderer.Properties().enableDrilldown) &&
           IsTrue(GetOr(graph, &IReportObject::get_CanDrillDown));
}

} // namespace

RendererKind GetRendererKind(IReportObject& object, ContentRendererCore& renderer, BrowserType browser)
{
    const Output output{renderer.OutputSchema(), browser, renderer.Role() == ContentRole::Page};
    switch (GetOr(object, &IReportObject::get_Kind)) {
    case ReportObjectKind_Field:
    case ReportObjectKind_GridField:
        return output.ForText(RendererKind_Field, RendererKind_FieldNetscape4, RendererKind_SimpleField);
    case ReportObjectKind_NumericField:
    case ReportObjectKind_GridNumericField:
        return output.ForText(RendererKind_NumericField, RendererKind_NumericFieldNetscape4,
                              RendererKind_SimpleNumericField);
    case ReportObjectKind_Text:
    case ReportObjectKind_GridText:
        return output.ForText(RendererKind_Text, RendererKind_TextNetscape4, RendererKind_SimpleText);
    case ReportObjectKind_TextWithFields:
    case ReportObjectKind_GridTextWithFields:
        return output.ForText(RendererKind_TextField, RendererKind_TextFieldNetscape4, RendererKind_SimpleTextField);
    case ReportObjectKind_Subreport:
        return output.ForSubreport();
    case ReportObjectKind_Graph:
    case ReportObjectKind_GraphVariant:
        if (IsDrilldownGraph(object, renderer) && output.IsHtml40())
            return output.isPage ? RendererKind_PageGraph : RendererKind_PartGraph;
        return output.ForPicture();
    case ReportObjectKind_Picture:
    case ReportObjectKind_PictureVariant:
        return output.ForPicture();
    case ReportObjectKind_CrossTab:
        return output.ForGrid(RendererKind_Grid, RendererKind_Grid32);
    case ReportObjectKind_OlapGrid:
        return output.ForGrid(RendererKind_OlapGrid, RendererKind_OlapGrid32);
    case ReportObjectKind_Flash:
        return RendererKind_Flash;
    default:
        return RendererKind_ReportObject;
    }
}

} // namespace folvane
