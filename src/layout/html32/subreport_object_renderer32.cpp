#include "layout/html32/subreport_object_renderer32.h"

#include "framework/viewer_command_url.h"
#include "layout/html32/page_renderer32.h"
#include "text/encoders.h"

namespace folvane {

namespace {

/// After a URL prefix: the script escape that hosts take off, URL-encoded as in a page's link, so that "&", "#", "%",
/// "+" and ":" stay inside their value.
void EncodeQueryValue(std::wstring_view text, WideStringBuilder& out)
{
    UrlEncode(Join(Encoded{EncodeLinkScriptString, text}), out);
}

} // namespace

/// The host finds the subreport again by a point in it, so the command names its centre.
Bstr SubreportObjectRenderer32::GetSubreportLink(const ReportObject& object)
{
    const SubreportTexts texts(object);
    if (!texts.name.Get())
        ThrowHResult(E_INVALIDARG);
    const Bstr& drillName = texts.OrName(texts.hasLinkContext ? texts.linkText : texts.drillDownName);

    const TwipsRect area = AreaOf(object.model);
    const Twips x = Place().modelLeft + area.left + area.width / 2;
    const Twips y = Place().modelTop + area.top + area.height / 2;
    const PageProperties* const page = Renderer().Page();

    // A browser decodes a "javascript:" link before it runs it, so there the host's script gets the values as they are.
    Encoder* const encode =
        IsScriptLink(Renderer().Properties().commandPrefix) ? EncodeRawLinkScriptString : EncodeQueryValue;
    return Bstr(Join(L"subrpt=0:", Encoded{encode, texts.name}, L':', Encoded{encode, texts.branch}, L':',
                     page ? page->pageNumber : 0, L':', x, L'-', y, L"&drillname=", Encoded{encode, drillName}));
}

void SubreportObjectRenderer32::RenderInPlaceContent(const ReportObject& /*object*/, IReportPageContent& content,
                                                     Markup& out)
{
    PageRenderer32(Renderer()).Render(content, out);
}

} // namespace folvane
