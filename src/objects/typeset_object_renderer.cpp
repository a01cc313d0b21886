/*
 * Supplies links, fonts and encoded text to the renderers derived from it. The link functions
 * refill one shared link, whose empty url means that there is none, and BeginLink or
 * WriteSimpleText then turns the url into an anchor. Encoded text passes through a second shared
 * buffer, so a result has to be used before the next call that refills it.
 */
#include "objects/typeset_object_renderer.h"

#include "objects/style_writers.h"
#include "text/encoders.h"

namespace folvane {

namespace {

/// A drill-down into the group that is already shown would lead nowhere. The branch is read again, not taken from
/// the caller: engines see this read, and an unreadable branch fails the object here too.
bool IsCurrentDataContext(const ReportObject& object, ContentRendererCore& renderer)
{
    const PageProperties* const page = renderer.Page();
    if (!page)
        return false;
    const Bstr branch = object.Text(&IReportObjectDisplayInfo::get_DrillDownBranch);
    // A null branch or a null context matches nothing, so two missing values are not taken for the
    // same group.
    return branch.Get() && page->dataContext.Get() && branch.View() == page->dataContext.View();
}

void HtmlEncodeWithHardSpaces(std::wstring_view text, WideStringBuilder& out)
{
    // Each blank becomes a hard space of its own, so two blanks in a row stay two. For "a b" the
    // loop appends "a" and the hard space, and the call after it encodes the remaining "b".
    for (size_t blank; (blank = text.find(L' ')) != text.npos; text.remove_prefix(blank + 1))
        out.Append(Encoded{HtmlEncode, text.substr(0, blank)}, L"&nbsp;");
    HtmlEncode(text, out);
}

} // namespace

// Clears the shared link in place, so a reference returned by an earlier call sees the change.
const TypesetObjectRenderer::Link& TypesetObjectRenderer::NoLink() noexcept
{
    m_link.url.Clear();
    m_link.target.Clear();
    return m_link;
}

const TypesetObjectRenderer::Link& TypesetObjectRenderer::ObjectLink(const ReportObject& object)
{
    NoLink();
    GetHyperlinkUrl(object, m_link.url);
    m_link.target.AppendString(HyperlinkTarget(object));
    return m_link;
}

const TypesetObjectRenderer::Link& TypesetObjectRenderer::ObjectLink(const ReportObject& object, const OwnLinks& links)
{
    NoLink();
    GetHyperlinkUrl(object, m_link.url);
    m_link.target.AppendString(HyperlinkTarget(links.hasNavigationLink != VARIANT_FALSE));
    return m_link;
}

const TypesetObjectRenderer::Link& TypesetObjectRenderer::DrilldownLink(const ReportObject& object,
                                                                        const Drilldown& drilldown)
{
    NoLink();
    // Returns the link just cleared, with both url and target empty, before the drill-down event
    // is fired.
    if (!IsDrilldownShown(object, drilldown))
        return m_link;
    m_link.target.AppendString(TargetOrSelf(Renderer().Properties().drilldownTarget));
    const Bstr query = GetDrilldownUrl(object);
    Bstr addition;
    // The sink starts with an empty text here, and what it sets is appended to the query.
    Events().FireBeforeRenderDrilldown(addition);
    AppendCommand(Join(query, addition), m_link.url);
    return m_link;
}

void TypesetObjectRenderer::GetSimpleDrilldownUrl(const ReportObject& object, const Drilldown& drilldown,
                                                  WideStringBuilder& url)
{
    if (!IsDrilldownShown(object, drilldown))
        return;
    Bstr query = GetDrilldownUrl(object);
    // The sink gets the query itself, so whatever it leaves there becomes the whole command.
    Events().FireBeforeRenderDrilldown(query);
    AppendCommand(query, url);
}

const WideStringBuilder& TypesetObjectRenderer::SimpleLinkUrl(const ReportObject& object)
{
    NoLink();
    GetHyperlinkUrl(object, m_link.url);
    return m_link.url;
}

bool TypesetObjectRenderer::IsDrilldownShown(const ReportObject& object, const Drilldown& drilldown) const
{
    // The comparison with the current group comes last because it reads the engine again. That
    // read is skipped when one of the cheaper tests has already ruled the drill-down out.
    return IsTrue(Renderer().Properties().enableDrilldown) && IsTrue(drilldown.canDrillDown) &&
           !drilldown.branch.empty() && !IsCurrentDataContext(object, Renderer());
}

void TypesetObjectRenderer::AppendCommand(std::wstring_view query, WideStringBuilder& url) const
{
    url.Append(Renderer().Properties().commandPrefix, query, Renderer().Properties().commandSuffix);
}

void TypesetObjectRenderer::WriteFont(const ReportObject& object, IOTVRuntimeFontColor* font, Markup& out)
{
    WriteFontClass(font, object.styleSheetName, FontColorRegistry(), out);
}

bool TypesetObjectRenderer::BeginLink(const ReportObject& object, IOTVRuntimeFontColor* font, TerminatedText url,
                                      TerminatedText target, Markup& out)
{
    // Has to return before anything is added to the writer, or the attributes would end up on the
    // next tag. After a result of true the caller owes one end tag.
    if (!*url.c_str())
        return false;
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Href, url);
    WriteFont(object, font, out);
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Target, target);
    out.RenderBeginTag(TavirelHtmlTextWriterTag_A);
    return true;
}

void TypesetObjectRenderer::WriteText(const wchar_t* text, bool encode, Markup& out)
{
    if (!encode)
        return out.Write(text);
    // The buffer is cleared and refilled for each text, so its content is valid only until the
    // next text is encoded.
    m_encoded.Clear();
    EncodeHtmlText(TextOrEmpty(text), m_encoded);
    out.Write(m_encoded);
}

void TypesetObjectRenderer::WriteSimpleFont(const ReportObject& object, IOTVRuntimeFontColor* font,
                                            const WideStringBuilder& url, Markup& out)
{
    // In cHTML only a link has an element for the font. Without one it would wait in the writer and show on the next
    // text.
    const bool hasElement = !IsMobile() || (!url.empty() && !CanRenderStyleLink());
    // Plain text in cHTML therefore gets no font, while in WML the font is written with or without
    // a link.
    if (hasElement || IsWml())
        WriteFont(object, font, out);
}

void TypesetObjectRenderer::WriteSimpleText(const wchar_t* text, const WideStringBuilder& url, Markup& out)
{
    m_encoded.Clear();
    HtmlEncodeWithHardSpaces(TextOrEmpty(text), m_encoded);
    // There are three ways out: plain text, a link made by the writer, or an anchor written here
    // for small devices whose writer makes none.
    if (url.empty())
        return out.RenderText(m_encoded);
    if (CanRenderStyleLink())
        return out.RenderLinkText(m_encoded, url.c_str());
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Href, url);
    out.RenderElement(TavirelHtmlTextWriterTag_A, [&] { out.Write(m_encoded); });
}

/// Whether the link is left to the writer. Of the small devices only WML has a writer that makes one.
bool TypesetObjectRenderer::CanRenderStyleLink() const
{
    // A small device that does not tell whether it is a WML client is treated as one.
    return !IsMobile() || GetOr(Device(), &ITavirelReportDeviceInfo::get_IsWMLClient, VARIANT_TRUE);
}

} // namespace folvane
