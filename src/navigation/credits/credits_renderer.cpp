/*
 * Builds the markup of a panel from the position and size properties: an outer block, a clickable
 * block inside it that is 100 pixels smaller each way, and a marquee that scrolls the fixed
 * credits upwards. RenderMarkup checks the arguments and takes the lock, and BuildPanel then puts
 * the text together.
 */
#include "navigation/credits/credits_renderer.h"

namespace folvane {

namespace {

// The 64-bit type carries over to the sums in Placement, so that properties near the limits of a
// long do not overflow.
constexpr long long kFramePixels = 50;

// This goes into the page as it is, so a new line must already be valid markup.
constexpr std::wstring_view kCredits = L"Those Responsible:  <br><br><br>\r\n"
                                       L"Page layout<br>\r\n"
                                       L"Text and fields<br>\r\n"
                                       L"Pictures and charts<br>\r\n"
                                       L"Cross-tabs and subreports<br>\r\n"
                                       L"Markup writers<br>\r\n"
                                       L"Style sheets<br>\r\n"
                                       L"Navigation<br>\r\n"
                                       L"Prompts and dialogs<br>\r\n"
                                       L"Small devices<br>\r\n"
                                       L"Localization<br><br>\r\n"
                                       L"The Folvane development team<br>\r\n"
                                       L"The Folvane test team<br>\r\n";

} // namespace

HRESULT CCreditsRenderer::RenderMarkup(IUnknown* content, BSTR* markup) noexcept
{
    // The panel takes no content, so anything but null is refused.
    if (content || !markup)
        return E_INVALIDARG;
    const auto guard = LockState();
    // The method is noexcept while building can throw, so the work runs inside ComBoundary. Detach
    // passes the string's ownership to the caller.
    return ComBoundary(ProductLCID(), [&] { *markup = BuildPanel().Detach(); });
}

Bstr CCreditsRenderer::BuildPanel()
{
    WideStringBuilder out;
    out.Append(L"<div style=\"", Placement(0), L"background-color:#006699;\">\r\n");
    out.Append(L"<div id=\"creditsDiv\" style=\"", Placement(kFramePixels),
               L"background-color:#000000;cursor:hand;\" ");
    // The script finds the marquee by its id, so "middle" must match the id written below.
    out.Append(L" onClick=\"", Properties().commandPrefix, L"tb=return", Properties().commandSuffix,
               L";document.all.middle.stop();\">\r\n");
    out.Append(LR"(<marquee id="middle" behavior="scroll" direction="up" loop="infinite" height=")",
               m_height - 2 * kFramePixels, L"\" style=\"color:#FFFFFF\">\r\n");
    out.Append(L"<div id=\"middleTier\" align=\"center\" style=\"font-size:24\">\r\n", kCredits);
    out.Append(L"</div></marquee>\r\n</div></div>");
    return Bstr(out);
}

WideStringBuilder CCreditsRenderer::Placement(long long inset) const
{
    // With an inset of 50, a top of 10 and a height of 300 become 60 and 200.
    return Join(L"position:absolute;top:", m_top + inset, L";left:", m_left + inset, L";height:", m_height - 2 * inset,
                L";width:", m_width - 2 * inset, L';');
}

} // namespace folvane
