/*
 * Shows a chart as a picture under an image map with one rectangular area, whose click runs a
 * script call that carries the chart's names and position. WriteImageTag writes the map first and
 * then the img that refers to it by the same name; for the area, AddClickAttributes asks the
 * virtual GetClickScript for the call. The page version takes the branch from the page's
 * drill-down context and adds offsets and page number, while the part version leaves these empty
 * and may put layer tags around the output. Both build the call in FormatDrilldownCall, which
 * alone knows the order of the arguments.
 */
#include "objects/pictures/graph_object_renderer.h"

#include "com/variant.h"
#include "text/encoders.h"
#include "text/formatter.h"
#include "text/group_path.h"
#include "text/unique_stem.h"

namespace folvane {

namespace {

// All slots after {0} stand between single quotes, so free text must be encoded for a script
// string before it goes in.
constexpr std::wstring_view GraphDrilldownCallTemplate = L"{0}(event,'{1}','{2}','{3}','{4}','{5}','{6}','{7}')";

/// Where a chart stands, in decimal; empty among report parts.
struct ChartPosition {
    // These are views without a copy, so the texts behind them must live until the call has been
    // formatted.
    std::wstring_view offsetX;
    std::wstring_view offsetY;
    std::wstring_view pageNumber;
};

std::wstring FormatDrilldownCall(ContentRendererCore& renderer, const ReportObject& chart, std::wstring_view branch,
                                 const ChartPosition& position, std::wstring_view mapName)
{
    // Each encoded text is a temporary that lives to the end of the return statement, long enough
    // for the placeholders to be filled.
    const auto script = [](std::wstring_view text) { return Join(Encoded{EncodeLinkScriptString, text}); };
    return FormatPlaceholders(
        GraphDrilldownCallTemplate,
        {renderer.BuildGraphDrilldownFunctionName(), script(chart.Text(&IReportObjectDisplayInfo::get_ObjectName)),
         script(branch), position.offsetX, position.offsetY, position.pageNumber, script(chart.NextPart()), mapName});
}

/// Engines give a context's path in one of three forms.
std::wstring GroupPathOf(IOTVGroupTreeNodeID* context)
{
    const Variant path = GetOr(context, &IOTVGroupTreeNodeID::get_GroupPath);
    // The first form is the finished path, taken over as it is.
    if (path.vt == VT_BSTR)
        return std::wstring(TextOrEmpty(path.bstrVal));
    if (path.vt == (VT_ARRAY | VT_I4)) {
        const LongArrayData array(path.parray, ArrayNumbers::OfTheFirstDimension);
        return JoinGroupPath(array.Numbers().data(), array.Numbers().size());
    }

    // The third form is asked for only when the variant is empty. A variant of another type, or a
    // context without IReportGroupInfo, leaves the count at 0 and the pointer null, so no level is
    // joined.
    long count = 0;
    const long* numbers = nullptr;
    if (const auto group = Query<IReportGroupInfo>(context); group && path.vt == VT_EMPTY)
        CheckHResult(group->GetGroupPath(&count, &numbers));
    return JoinGroupPath(numbers, count);
}

/// These browsers send no click for an area without a link.
bool NeedsHrefForClicks(BrowserType browser) noexcept
{
    // The range depends on the order of the enumerators: one inserted between its two ends counts
    // as such a browser too, unless it is taken out by name like BrowserIE52Mac.
    return browser == BrowserUnidentified ||
           (browser >= BrowserNetscape6 && browser <= BrowserSafari1_2Up && browser != BrowserIE52Mac);
}

/// Gecko and Netscape 4 count a click's position from the nearest layer, so the chart gets one of its own.
std::pair<const wchar_t*, const wchar_t*> LayerTags(BrowserType browser) noexcept
{
    switch (browser) {
    case BrowserUnidentified:
        return {L"<ilayer><table><tr><td><layer>", L"</layer></td></tr></table></ilayer>"};
    case BrowserNetscape6:
    case BrowserNetscape7:
    case BrowserMozilla1:
    case BrowserNetscape7_1Up:
    case BrowserMozilla1_4Up:
        return {L"<div style='position:relative'>", L"</div>"};
    default:
        // Both pointers are null here, which tells the caller to write no layer.
        return {};
    }
}

} // namespace

void GraphObjectRenderer::PrepareRender(const ReportObject&, Markup& out)
{
    // Internet Explorer's older name for the CSS cursor "pointer".
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_CURSOR, L"hand");
}

void GraphObjectRenderer::WriteImageTag(const ReportObject& object, const ImageFile& file, Markup& out)
{
    // The same text serves as the map's id and name, as the picture's usemap and as the last
    // argument of the click script, so it is built once. For file number 7 it ends in "_7".
    const WideStringBuilder mapName(L"map", MakeUniqueStem(), L'_', file.number);
    const Bstr toolTip = object.Text(&IReportObjectDisplayInfo::get_ToolTipText);
    const auto addAlternateText = [&] {
        if (!toolTip.empty())
            out.AddAttribute(TavirelHtmlTextWriterAttribute_Alt, toolTip);
    };

    // Attributes go to the next element that is opened, so the map's are set before RenderElement
    // and the area's inside it.
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Id, mapName);
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Name, mapName);
    out.RenderElement(TavirelHtmlTextWriterTag_Map, [&] {
        const TwipsRect area = AreaOf(object.model);
        out.AddAttribute(TavirelHtmlTextWriterAttribute_SHAPE, L"rect");
        // Area coordinates count from the picture's own corner, so the rectangle starts at 0, 0
        // wherever the chart stands.
        out.WriteCoordsInPixels(0, 0, area.width, area.height);
        AddClickAttributes(object, mapName, out);
        addAlternateText();
        out.RenderEmptyElement(TavirelHtmlTextWriterTag_Area);
    });

    out.AddAttribute(TavirelHtmlTextWriterAttribute_Src, file.url);
    AddSizeAttributes(object, out);
    // The usemap attribute takes a reference, so it needs a "#" that the map's own name must not
    // have.
    out.AddAttribute(TavirelHtmlTextWriterAttribute_USEMAP, Join(L'#', mapName));
    addAlternateText();
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Border, L"0");
    out.RenderEmptyElement(TavirelHtmlTextWriterTag_Img);
}

void GraphObjectRenderer::AddClickAttributes(const ReportObject& object, std::wstring_view mapName, Markup& out)
{
    std::wstring script = GetClickScript(object, mapName);
    if (NeedsHrefForClicks(Browser())) {
        // The empty script link only makes the area clickable; "return false" then keeps the
        // browser from following it once the drill-down call has run.
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Href, L"javascript:");
        script += L";return false;";
    }
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Onclick, script);
}

std::wstring PageGraphObjectRenderer::GetClickScript(const ReportObject& object, std::wstring_view mapName)
{
    const auto page = Query<IReportPageRenderer>(Renderer());
    const auto pageInfo = GetOr(page, &IReportPageRenderer::get_PageInfo);
    if (!pageInfo)
        return {};
    // The page's own context comes first. The object's branch is used only when that context
    // yields no path.
    std::wstring branch = GroupPathOf(GetOr(pageInfo, &IOTVPageInfo::get_DrillDownContext).Get());
    if (branch.empty())
        branch = object.Text(&IReportObjectDisplayInfo::get_DrillDownBranch).View();

    const TwipsRect area = AreaOf(object.model);
    const bool isPart = GetOr(page, &IReportPageRenderer::get_IsForReportPart);
    // Offsets are in the engine's coordinates, without page offsets: a chart at 300 in a container
    // at 1200 sends 1500, and for a report part both offsets are 0.
    const NumberText offsetX(isPart ? 0 : area.left + Place().modelLeft);
    const NumberText offsetY(isPart ? 0 : area.top + Place().modelTop);
    const NumberText pageNumber(GetOr(page, &IReportPageRenderer::get_PageNumber));
    return FormatDrilldownCall(Renderer(), object, branch, {offsetX, offsetY, pageNumber}, mapName);
}

void PartGraphObjectRenderer::WriteImageTag(const ReportObject& object, const ImageFile& file, Markup& out)
{
    // The two tags are both set or both null, and they enclose the map as well as the picture.
    const auto [before, after] = LayerTags(Browser());
    if (before)
        out.Write(before);
    GraphObjectRenderer::WriteImageTag(object, file, out);
    if (after)
        out.Write(after);
}

std::wstring PartGraphObjectRenderer::GetClickScript(const ReportObject& object, std::wstring_view mapName)
{
    // The empty braces leave the position without text, so {3}, {4} and {5} become '' in the call.
    return FormatDrilldownCall(Renderer(), object, object.Text(&IReportObjectDisplayInfo::get_DrillDownBranch), {},
                               mapName);
}

} // namespace folvane
