/*
 * Holds the fixed style and script texts and joins the script pieces into templates. In a full
 * script the head opens the click function, the code chosen for the browser sets mouseX and
 * mouseY, and the command after it reads them. The numbered placeholders stay in the result for
 * the caller to fill in.
 */
#include "framework/content_blocks.h"

#include "text/wide_string_builder.h"

namespace folvane {

namespace {

// Blanks, tabs and line ends are spelled out, because hosts compare these blocks byte for byte.
// clang-format off
constexpr std::wstring_view kBaseRules =
    L"    div {position:absolute; z-index:25}\r\n"
    L"    a {text-decoration:none}\r\n"
    L"    a img {border-style:none; border-width:0}\r\n";

// The same three rules as kBaseRules, each limited to what lies inside a div of class
// tavirelstyle, so the rest of the host's page keeps its look.
constexpr std::wstring_view kPageRules =
    L"    div.tavirelstyle div {position:absolute; z-index:25}\r\n"
    L"    div.tavirelstyle a {text-decoration:none}\r\n"
    L"    div.tavirelstyle a img {border-style:none; border-width:0}\r\n";

// Has no rule for div, so this block does not position the divs of parts absolutely.
constexpr std::wstring_view kPartRules =
    L"\t\tdiv.tavirelpartstyle a {text-decoration:none}\r\n"
    L"\t\tdiv.tavirelpartstyle a img {border-style:none; border-width:0}\r\n";

// Leaves the function open after declaring the mouse variables; kPageScriptTail closes it.
constexpr std::wstring_view kPageScriptHead =
    L"    <script>\r\n"
    L"\t\tie4up=false;\r\n"
    L"\t\tvar agt = navigator.userAgent.toLowerCase();\r\n"
    L"\t\tvar major = parseInt(navigator.appVersion);\r\n"
    L"\t\tif ((agt.indexOf('msie') != -1) && (major >= 4))\r\n"
    L"\t\t\tie4up = true;\r\n"
    L"    </script>\r\n"
    L"\t<script language=\"javascript\">\r\n"
    L"\t\t<!--\r\n"
    L"        function {0}(event, name, brch, offsetX, offsetY, pageNumber, nextpart, mapName) {\r\n"
    L"            var mouseX, mouseY;\r\n";

// A mouse position is scaled by {2}, freed from the zoom {4} and moved by the offset. If {2} is 15
// and {4} is 2, a click at 100 with offset 300 gives 100 * 15 / 2 + 300 = 1050. parseInt keeps the
// plus an addition where the offset arrives as text.
constexpr std::wstring_view kPageScriptTail =
    L"            {1} 'name=' + name + '&brch=' + brch + '&coord=' + (mouseX*{2} / {4} +parseInt(offsetX)) + '-' + (mouseY*{2} / {4} +parseInt(offsetY)) + '&pagenumber=' + pageNumber + '&nextpart=' + nextpart{3}\r\n"
    L"\t\t}\r\n"
    L"\t\t// -->\r\n"
    L"\t</script>\r\n"
    L"\t<script>\r\n"
    L"function TavirelDoOnLoad()\r\n"
    L"\t\t{\r\n"
    L"    scrollToElement('TavirelHighLighted'); \r\n"
    L"}</script>\r\n";

// Stops right after the function's opening line, so the variant without mouse code can share it.
constexpr std::wstring_view kPartScriptHead =
    L"        <script>\r\n"
    L"            ie4up=false;\r\n"
    L"            var agt = navigator.userAgent.toLowerCase();\r\n"
    L"            var major = parseInt(navigator.appVersion);\r\n"
    L"            if ((agt.indexOf('msie') != -1) && (major >= 4))\r\n"
    L"                ie4up = true;\r\n"
    L"        </script>\r\n"
    L"        <script language=\"javascript\">\r\n"
    L"        <!--\r\n"
    L"        function {0}(event, name, brch, offsetX, offsetY, pageNumber, nextpart, mapName) {\r\n";

constexpr std::wstring_view kPartMouseVariables =
    L"                    var mouseX, mouseY;\r\n";

// Unlike the page's command, this one adds no offsets and sends no page number.
constexpr std::wstring_view kPartCommand =
    L"                            {1}'name=' + name + '&brch=' + brch + '&coord=' + (mouseX * {2} / {4}) + '-' + (mouseY * {2} / {4}) + '&nextpart=' + nextpart{3}\r\n";

constexpr std::wstring_view kPartScriptTail =
    L"            }\r\n"
    L"\t\t\t// -->\r\n"
    L"\t\t</script>\r\n";

// Adds up the offsets along the chain of parents to find where the map lies on the page. For a map
// at 10 in a parent at 50, a click at 75 gives 75 - 60 = 15.
constexpr std::wstring_view kSafariMousePosition =
    L"var map = document.getElementById( mapName );\r\n"
    L"var nextParent = map.offsetParent\r\n"
    L"var imageX = map.offsetLeft;\r\n"
    L"var imageY = map.offsetTop;\r\n"
    L"while( nextParent != null ) { \r\n"
    L"imageX += nextParent.offsetLeft;\r\n"
    L"imageY += nextParent.offsetTop;\r\n"
    L"nextParent = nextParent.offsetParent;\r\n"
    L"}\r\n"
    L"mouseX = event.pageX - imageX;\r\n"
    L"mouseY = event.pageY - imageY;\r\n";

constexpr std::wstring_view kMacIEMousePosition =
    L"mouseX = event.offsetX + document.body.scrollLeft;\r\n"
    L"mouseY = event.offsetY + document.body.scrollTop;\r\n";

// Relies on ie4up, which the first script of either head sets.
constexpr std::wstring_view kOtherMousePosition =
    L"if( ie4up ) {\r\n"
    L"mouseX = event.offsetX;\r\n"
    L"mouseY = event.offsetY;\r\n"
    L"} else {\r\n"
    L"mouseX = event.layerX;\r\n"
    L"mouseY = event.layerY;\r\n"
    L"}\r\n";
// clang-format on

std::wstring_view MousePositionScript(BrowserType browser)
{
    // Any browser not named here gets the code that decides in the browser itself, by ie4up.
    if (browser == BrowserSafari1 || browser == BrowserSafari1_2Up)
        return kSafariMousePosition;
    return browser == BrowserIE52Mac ? kMacIEMousePosition : kOtherMousePosition;
}

} // namespace

std::wstring_view GetStyleText() noexcept
{
    return kBaseRules;
}

std::wstring_view PageStyleText() noexcept
{
    return kPageRules;
}

std::wstring_view PartStyleText() noexcept
{
    return kPartRules;
}

std::wstring PageScriptTemplate(BrowserType browser)
{
    return Join(kPageScriptHead, MousePositionScript(browser), kPageScriptTail).ToWString();
}

std::wstring PartScriptTemplate(BrowserType browser)
{
    return Join(kPartScriptHead, kPartMouseVariables, MousePositionScript(browser), kPartCommand, kPartScriptTail)
        .ToWString();
}

std::wstring PdaPartScriptTemplate()
{
    // With no mouse code and no command the function has an empty body: a chart can still call it,
    // but nothing happens. Only {0} is left to fill in.
    return Join(kPartScriptHead, kPartScriptTail).ToWString();
}

} // namespace folvane
