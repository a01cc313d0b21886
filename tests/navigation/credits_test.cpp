/*
 * Checks the credits renderer, which draws a scrolling panel and takes no content: the exact frame
 * around the text, the number of credit lines, and the errors for a content object or a null
 * pointer.
 */
#include "navigation_support.h"

#include <regex>

namespace folvane::test {
namespace {

TEST(Credits, PanelFramesTwelveScrollingLines)
{
    const auto credits = FramedRenderer<ICreditsRenderer>(CLSID_CreditsRenderer);
    credits->put_Top(1);
    // The inner box is inset by 50 on each side. Its left edge is 2147483697, so the sum must not
    // wrap at LONG_MAX, and a width of 0 becomes -100.
    credits->put_Left(LONG_MAX);
    credits->put_Height(300);
    const std::string markup = Rendered(credits, nullptr);
    const std::string head =
        "<div style=\"position:absolute;top:1;left:2147483647;height:300;width:0;background-color:#006699;\">\r\n"
        "<div id=\"creditsDiv\" style=\"position:absolute;top:51;left:2147483697;height:200;width:-100;" +
        Lines(R"(
background-color:#000000;cursor:hand;"  onClick="view?tb=return#end;document.all.middle.stop();">
<marquee id="middle" behavior="scroll" direction="up" loop="infinite" height="200" style="color:#FFFFFF">
<div id="middleTier" align="center" style="font-size:24">
Those Responsible:  <br><br><br>
)");
    ASSERT_THAT(markup, StartsWith(head));
    // Nine lines, one followed by a gap, and two more make twelve; their wording is left open.
    EXPECT_TRUE(
        std::regex_match(markup.substr(head.size()), std::regex("([^<]+<br>\r\n){9}[^<]+<br><br>\r\n([^<]+<br>\r\n){2}"
                                                                "</div></marquee>\r\n</div></div>")));
}

TEST(Credits, TakesNoContentAndNoNullPointer)
{
    const auto credits = Create<ICreditsRenderer>(CLSID_CreditsRenderer);
    EXPECT_EQ(RenderFailure(credits, MakeToolbar()).code, E_INVALIDARG);
    EXPECT_EQ(credits->Render(nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(credits->get_Width(nullptr), E_INVALIDARG);
}

} // namespace
} // namespace folvane::test
