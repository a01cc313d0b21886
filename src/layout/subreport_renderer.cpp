#include "layout/subreport_renderer.h"

#include "com/scope_exit.h"
#include "framework/viewer_command_url.h"
#include "layout/page_renderer.h"
#include "objects/layout_table.h"
#include "objects/style_writers.h"
#include "text/encoders.h"

namespace folvane {

namespace {

bool IsOnDemand(const ReportObject& object)
{
    return static_cast<bool>(Query<ISubreportInstance>(object.model));
}

bool CanClickBlocks(BrowserType browser)
{
    return browser != BrowserUnidentified && browser != BrowserIE3 && browser != BrowserIE4;
}

bool UsesHandCursor(BrowserType browser)
{
    return browser >= BrowserIE3 && browser <= BrowserIE55;
}

} // namespace

SubreportTexts::SubreportTexts(const ReportObject& object)
    : branch(object.Text(&IReportObjectDisplayInfo::get_DrillDownBranch))
{
    if (const auto info = Query<ISubreportLinkInfo>(object.model)) {
        name = Get(info, &ISubreportLinkInfo::get_SubreportName);
        drillDownName = Get(info, &ISubreportLinkInfo::get_DrillDownName);
    }
    const auto context = Query<ISubreportLinkContext>(object.model);
    hasLinkContext = static_cast<bool>(context);
    if (context)
        linkText = Get(context, &ISubreportLinkContext::get_LinkText);
}

TagKey SubreportRenderer::GetObjectTag(const ReportObject& object)
{
    return NeedsEndTag(object) ? TavirelHtmlTextWriterTag_REPORT_OBJECT : TavirelHtmlTextWriterTag_CONTAINER_OBJECT;
}

bool SubreportRenderer::NeedsEndTag(const ReportObject& object)
{
    return IsOnDemand(object);
}

void SubreportRenderer::RenderContent(const ReportObject& object, Markup& out)
{
    const auto subreport = Query<ISubreportObject>(object.model);
    if (!subreport)
        return;
    if (IsOnDemand(object))
        return RenderOnDemandTable(object, *subreport, out);

    const auto source = Query<ISubreportContentSource>(subreport);
    if (const auto content = GetOr(source, &ISubreportContentSource::get_Content)) {
        CheckHResult(content->put_PageWidth(Get(source, &ISubreportContentSource::get_Width)));
        CheckHResult(content->put_PageHeight(Get(source, &ISubreportContentSource::get_Height)));
        RenderInPlaceContent(object, *content, out);
    }
}

void SubreportRenderer::RenderOnDemandTable(const ReportObject& object, ISubreportObject& subreport, Markup& out)
{
    Events().FireBeforeRenderDetailTag(out, true);
    BeginLayoutTable(object, out);
    out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] { RenderLinkCell(object, subreport, out); });
    out.RenderEndTag();
    Events().FireAfterRenderDetailTag(out, true);
}

void SubreportRenderer::RenderLinkCell(const ReportObject& object, ISubreportObject& subreport, Markup& out)
{
    const auto fontColor = Get(subreport, &ISubreportObject::get_FontColor);
    const auto writeFont = [&] { WriteFontClass(fontColor.Get(), object.styleSheetName, FontColorRegistry(), out); };
    const auto writeText = [&] {
        const SubreportTexts texts(object);
        out.Write(Join(Encoded{EscapeTagStart, texts.OrName(texts.linkText)}));
    };

    writeFont();
    WriteAlignment(object, object.HasOwnClass(), out);
    out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] {
        if (!IsTrue(Renderer().Properties().enableDrilldown))
            return writeText();
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Href, GetSubreportCommandUrl(GetSubreportLink(object)));
        writeFont();
        out.RenderElement(TavirelHtmlTextWriterTag_A, writeText);
    });
}

void SubreportRenderer::RenderInPlaceContent(const ReportObject& object, IReportPageContent& content, Markup& out)
{
    const BrowserType browser = Browser();
    if (!IsTrue(Renderer().Properties().enableDrilldown) || !CanClickBlocks(browser))
        return RenderBodyWithoutDrilldown(content, out);

    Events().FireBeforeRenderDetailTag(out, true);
    // A handler is script whatever the prefix. After "http://", a line break in a name would end the comment.
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Onclick,
                     GetSubreportCommandUrl(Join(Encoded{EncodeLinkScriptString, GetSubreportLink(object)})));
    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_CURSOR, UsesHandCursor(browser) ? L"hand" : L"pointer");
    out.RenderElement(TavirelHtmlTextWriterTag_Div, [&] { RenderBodyWithoutDrilldown(content, out); });
    Events().FireAfterRenderDetailTag(out, true);
}

/// A click anywhere in the subreport opens it, so its objects get no drill-down links of their own.
void SubreportRenderer::RenderBodyWithoutDrilldown(IReportPageContent& content, Markup& out)
{
    const ScopedValue<VARIANT_BOOL> noDrilldown(Renderer().Properties().enableDrilldown, VARIANT_FALSE);
    PageRenderer(Renderer()).RenderPageBody(content, out);
}

WideStringBuilder SubreportRenderer::GetSubreportCommandUrl(std::wstring_view link)
{
    Bstr addition;
    Events().FireBeforeRenderDrilldown(addition);
    return Join(Renderer().Properties().commandPrefix, link, addition, Renderer().Properties().commandSuffix);
}

Bstr PageSubreportObjectRenderer::GetSubreportLink(const ReportObject& object)
{
    constexpr std::wstring_view kSeparator = L"_tvSUBR_";
    const SubreportTexts texts(object);
    const TwipsRect area = AreaOf(object.model);
    const BrowserType browser = Browser();

    ViewerCommandUrl command(Renderer(), browser);
    const bool isEncodedTwice = texts.hasLinkContext && browser != BrowserUnidentified && browser != BrowserNetscape6;
    const auto add = [&](std::wstring_view key, std::wstring_view value) {
        command.Add(key, value, isEncodedTwice ? ValueEncoding::ContextThenUrl : ValueEncoding::Context);
    };
    add(L"subrpt",
        Join(L'0', kSeparator, texts.name, kSeparator, texts.branch, kSeparator, Renderer().Page()->pageNumber,
             kSeparator, Place().modelLeft + area.left, L'-', Place().modelTop + area.top));
    add(L"drillname", texts.OrName(texts.drillDownName));
    return Bstr(command.Query());
}

/// The page offsets carry the subreport's sections to its place on the page.
void PageSubreportObjectRenderer::RenderInPlaceContent(const ReportObject& object, IReportPageContent& content,
                                                       Markup& out)
{
    const TwipsRect area = AreaOf(object.model);
    PageProperties& page = *Renderer().Page();
    const ScopedValue<long> xOffset(page.pageXOffset, ClampToInt(Place().container.left + area.left));
    const ScopedValue<long> yOffset(page.pageYOffset, ClampToInt(Place().container.top + area.top));
    SubreportRenderer::RenderInPlaceContent(object, content, out);
}

} // namespace folvane
