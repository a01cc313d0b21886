/*
 * Builds the addresses and targets of a report object's links. GetHyperlinkUrl chooses between the
 * object's own hyperlink text and a navigation command from GetBookmarkUrl, and the hyperlink wins
 * when there are both. GetDrilldownUrl puts together a drill-down command from the display
 * information. Both commands go through ViewerCommandUrl, which takes each value with the encoding
 * that it needs.
 */
#include "objects/report_object_renderer.h"

#include "framework/viewer_command_url.h"

namespace folvane {

namespace {

constexpr const wchar_t* kOwnFrame = L"_self";

/// The name becomes a caption, so only its first line is sent.
WideStringBuilder ShortenDrillName(std::wstring_view name)
{
    // "North\r\nSales" becomes "North...", while a name without a "\r\n" passes unchanged and
    // untrimmed. A lone "\n" does not end the line.
    const size_t lineEnd = name.find(L"\r\n");
    return lineEnd == name.npos ? Join(name) : Join(TrimSpaces(name.substr(0, lineEnd)), L"...");
}

Bstr TargetText(IReportPartBookmark* bookmark, HRESULT (IReportPartBookmarkTarget::*getter)(BSTR*))
{
    // A missing bookmark and a missing target both end in an empty text, so callers need not tell
    // them apart.
    const auto target = bookmark ? Get(bookmark, &IReportPartBookmark::get_Target) : nullptr;
    return target ? Get(target, getter) : Bstr();
}

} // namespace

Bstr ReportObject::NextPart() const
{
    // The bookmark is a temporary that holds its reference until TargetText has returned.
    return TargetText(Get(model, &IReportObject::get_ReportPartBookmark).Get(),
                      &IReportPartBookmarkTarget::get_ObjectName);
}

void ReportObjectRenderer::GetHyperlinkUrl(const ReportObject& object, WideStringBuilder& url)
{
    // Text is appended to what `url` already holds, and an object without a link leaves it
    // untouched.
    const OwnLinks links = ReadOwnLinks(object);
    if (IsTrue(links.hasHyperlink))
        url.Append(object.Text(&IReportObjectDisplayInfo::get_HyperlinkText));
    else if (links.hasNavigationLink)
        GetBookmarkUrl(object, url);
}

ReportObjectRenderer::OwnLinks ReportObjectRenderer::ReadOwnLinks(const ReportObject& object) noexcept
{
    return {GetOr(object.model, &IReportObject::get_HasHyperlink),
            GetOr(object.model, &IReportObject::get_HasNavigationLink)};
}

bool ReportObjectRenderer::IsLinked(const OwnLinks& links) const noexcept
{
    // A navigation link counts only where the host has enabled such links. GetHyperlinkUrl does
    // not look at that setting, so a caller has to ask here first.
    return links.hasHyperlink || (m_renderer.Properties().enableReportObjectLinks && links.hasNavigationLink);
}

const wchar_t* ReportObjectRenderer::HyperlinkTarget(const ReportObject& object) const noexcept
{
    // VARIANT_TRUE is -1, so the flag is compared with VARIANT_FALSE to get a plain bool.
    return HyperlinkTarget(GetOr(object.model, &IReportObject::get_HasNavigationLink) != VARIANT_FALSE);
}

const wchar_t* ReportObjectRenderer::HyperlinkTarget(bool hasNavigationLink) const noexcept
{
    // A navigation link is a command for the viewer itself.
    return hasNavigationLink ? kOwnFrame : TargetOrSelf(m_renderer.Content().hyperlinkTarget);
}

const wchar_t* TargetOrSelf(const Bstr& target) noexcept
{
    // The result may point into `target` and must not outlive it.
    return target.empty() ? kOwnFrame : target.c_str();
}

void ReportObjectRenderer::GetBookmarkUrl(const ReportObject& object, WideStringBuilder& url)
{
    const auto bookmark = Get(object.model, &IReportObject::get_ReportPartBookmark);
    // Without a bookmark no event is fired either.
    if (!bookmark)
        return;
    BookmarkLink link{.dataContext = TargetText(bookmark.Get(), &IReportPartBookmarkTarget::get_DataContext),
                      .objectName = TargetText(bookmark.Get(), &IReportPartBookmarkTarget::get_ObjectName),
                      .reportUri = Get(bookmark, &IReportPartBookmark::get_ReportURI)};
    // Must come before the address is built from the link's fields, or a handler would act too
    // late to affect it.
    m_events.FireBeforeRenderReportPartBookmark(link);

    url.Append(ViewerCommandUrl(m_renderer, Browser())
                   .Add(L"navbookmark", link.dataContext, ValueEncoding::UrlThenContext)
                   .Add(L"name", link.objectName, ValueEncoding::UrlThenContext)
                   .Add(L"uri", link.reportUri, ValueEncoding::UrlThenContext)
                   .Url());
}

Bstr ReportObjectRenderer::GetDrilldownUrl(const ReportObject& object)
{
    using Info = IReportObjectDisplayInfo;
    // Read in the engine's order, which is not the command's.
    const Bstr name = object.Text(&Info::get_ObjectName);
    const Bstr branch = object.Text(&Info::get_DrillDownBranch);
    const Bstr drillName = object.Text(&Info::get_DrillDownName);

    ViewerCommandUrl command(m_renderer, Browser());
    command.Add(L"brch", branch, ValueEncoding::UrlThenContext)
        .Add(L"name", name, ValueEncoding::UrlThenContext)
        .Add(L"drillname", ShortenDrillName(drillName), ValueEncoding::ContextTwice);

    // This argument and the group path are left out when empty, whereas the three above are sent
    // even without a value.
    if (const Bstr next = object.NextPart(); !next.empty())
        command.Add(L"nextpart", next, ValueEncoding::Context);
    if (const Bstr path = object.Text(&Info::get_GroupNamePath); !path.empty())
        command.Add(L"gnpath", path, ValueEncoding::Context);
    // Only the query is returned, where GetBookmarkUrl appends the whole address.
    return Bstr(command.Query());
}

} // namespace folvane
