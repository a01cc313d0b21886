// What the three classes share and where they differ: interfaces, flags, and the script and style blocks.

#include "framework/event_helper.h"
#include "parts/part_sets.h"
#include "text/strings.h"

namespace folvane::test {
namespace {

const CLSID kClasses[] = {CLSID_ReportPartsRenderer, CLSID_ReportSmartTagRenderer, CLSID_ReportMobileRenderer};

const std::string kScriptHead = "        <script>\r\n            ie4up=false;\r\n"
                                "            var agt = navigator.userAgent.toLowerCase();\r\n"
                                "            var major = parseInt(navigator.appVersion);\r\n"
                                "            if ((agt.indexOf('msie') != -1) && (major >= 4))\r\n"
                                "                ie4up = true;\r\n        </script>\r\n"
                                "        <script language=\"javascript\">\r\n        <!--\r\n"
                                "        function doGraphDrilldown_a_b(event, name, brch, offsetX, offsetY, "
                                "pageNumber, nextpart, mapName) {\r\n";
const std::string kScriptTail = "            }\r\n\t\t\t// -->\r\n\t\t</script>\r\n";
const std::string kPartRules = "<style>\t\tdiv.tavirelpartstyle a {text-decoration:none}\r\n"
                               "\t\tdiv.tavirelpartstyle a img {border-style:none; border-width:0}\r\n</style>";
const std::string kBaseRules = "<style>    div {position:absolute; z-index:25}\r\n    a {text-decoration:none}\r\n"
                               "    a img {border-style:none; border-width:0}\r\n</style>";

/// The content is no set of parts, so the blocks are all that is written.
std::string Blocks(REFCLSID clsid, BrowserType browser, bool isPda = false,
                   TavirelHtmlOutputSchema schema = TavirelHtmlOutputSchema_Html40)
{
    const auto renderer = MakePartsRenderer(
        clsid, {.schema = schema, .commandPrefix = L"javascript:go('", .commandSuffix = L"');", .next = true});
    renderer->put_Device(MakeDevice(browser, L"text/html", isPda).Get());
    renderer->put_ZoomFactor(1.5);
    Put(renderer, &IReportContentRenderer::put_PostBackControlID, L"a:b");
    return Rendered(renderer, MakeGroupTree());
}

size_t Occurrences(std::wstring_view text, std::wstring_view what)
{
    return (text.size() - ReplaceAll(text, what, L"").size()) / what.size();
}

TEST(PartsClasses, AnswerTheirOwnInterfaces)
{
    for (const CLSID& clsid : kClasses) {
        const bool isMobile = clsid == CLSID_ReportMobileRenderer;
        const auto renderer = Create<IReportPartsRenderer>(clsid);
        EXPECT_TRUE(Query<IReportContentRenderer>(renderer) && Query<IReportRenderBase>(renderer) &&
                    Query<IDispatch>(renderer) && Query<IRenderObjectEventHelper>(renderer));
        EXPECT_FALSE(Query<IReportPageRenderer>(renderer));
        EXPECT_EQ(!!Query<IReportMobileRenderer>(renderer), isMobile);
        EXPECT_EQ(!!Query<IReportSmartTagRenderer>(renderer), clsid == CLSID_ReportSmartTagRenderer);

        const auto errors = Require<ISupportErrorInfo>(renderer);
        EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IReportPartsRenderer), isMobile ? S_FALSE : S_OK);
        EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IReportMobileRenderer), isMobile ? S_OK : S_FALSE);
        EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IReportSmartTagRenderer), S_FALSE);

        ComPtr<IConnectionPoint> point;
        EXPECT_EQ(Require<IConnectionPointContainer>(renderer)->FindConnectionPoint(DIID__IFolvaneEvents, point.Put()),
                  isMobile ? CONNECT_E_NOCONNECTION : S_OK);
    }
}

TEST(PartsClasses, StartWithTheirFlagsClear)
{
    using Parts = IReportPartsRenderer;
    const struct {
        HRESULT (Parts::*get)(VARIANT_BOOL*);
        HRESULT (Parts::*put)(VARIANT_BOOL);
        VARIANT_BOOL afterOne;
        HRESULT forNull;
    } flags[] = {
        {&Parts::get_HasBorder, &Parts::put_HasBorder, VARIANT_FALSE, E_POINTER},
        {&Parts::get_IsDisplayTitle, &Parts::put_IsDisplayTitle, VARIANT_TRUE, E_INVALIDARG},
        {&Parts::get_HasPrevButton, &Parts::put_HasPrevButton, VARIANT_TRUE, E_POINTER},
        {&Parts::get_HasNextButton, &Parts::put_HasNextButton, VARIANT_TRUE, E_POINTER},
    };
    const auto renderer = Create<Parts>(CLSID_ReportPartsRenderer);
    for (const auto& flag : flags) {
        EXPECT_EQ(Get(renderer, flag.get), VARIANT_FALSE);
        EXPECT_EQ((*renderer.*flag.put)(1), S_OK);
        EXPECT_EQ(Get(renderer, flag.get), flag.afterOne);
        EXPECT_EQ((*renderer.*flag.put)(VARIANT_TRUE), S_OK);
        EXPECT_EQ(Get(renderer, flag.get), VARIANT_TRUE);
        EXPECT_EQ((*renderer.*flag.get)(nullptr), flag.forNull);
    }
}

TEST(PartsClasses, GiveWholeMarkupOrNoneWhicheverEngineCallFails)
{
    const auto parts = PartSet({{Field({.text = L"a", .closesPartCell = false}), Text({.text = L"b"})},
                                {CrossTab({}, {.objects = {Field({.text = L"c", .cell = {0, 0}})}})}},
                               L"T");
    const std::pair<CLSID, PartsOptions> writers[] = {
        {CLSID_ReportPartsRenderer, {.title = true, .next = true}},
        {CLSID_ReportSmartTagRenderer, {.schema = TavirelHtmlOutputSchema_TVSmartTag}},
        {CLSID_ReportMobileRenderer, {.schema = TavirelHtmlOutputSchema_cHtml, .title = true}},
        {CLSID_ReportMobileRenderer, {.schema = TavirelHtmlOutputSchema_Wml, .mimeType = L"text/vnd.wap.wml"}},
    };
    for (const auto& [clsid, options] : writers) {
        for (size_t call = 1, hits = 1; hits; ++call) {
            const FailCall failure(call);
            Bstr markup;
            const HRESULT result = MakePartsRenderer(clsid, options)->Render(parts.Get(), markup.Put());
            hits = failure.Hits();
            EXPECT_EQ(FAILED(result), !markup.Get()) << failure.LastMember();
            EXPECT_EQ(Occurrences(markup, L"<table"), Occurrences(markup, L"</table>")) << failure.LastMember();
        }
    }
}

TEST(PartsBlocks, DefineTheChartFunctionWithoutABodyForAPda)
{
    for (const CLSID& clsid : {CLSID_ReportPartsRenderer, CLSID_ReportMobileRenderer}) {
        EXPECT_EQ(Blocks(clsid, BrowserIE52Mac),
                  kScriptHead +
                      "                    var mouseX, mouseY;\r\n"
                      "mouseX = event.offsetX + document.body.scrollLeft;\r\n"
                      "mouseY = event.offsetY + document.body.scrollTop;\r\n"
                      "                            javascript:go('name=' + name + '&brch=' + brch + '&coord=' + "
                      "(mouseX * 15 / 1.50) + '-' + (mouseY * 15 / 1.50) + '&nextpart=' + nextpart);\r\n" +
                      kScriptTail + kPartRules);
        EXPECT_EQ(Blocks(clsid, BrowserUnidentified, true), kScriptHead + kScriptTail + kBaseRules);
    }
}

TEST(PartsBlocks, AreLeftOutForSmartTagsAndOutsideHtml40)
{
    EXPECT_EQ(Blocks(CLSID_ReportSmartTagRenderer, BrowserIE6Up), "<style></style>");
    EXPECT_EQ(Blocks(CLSID_ReportSmartTagRenderer, BrowserUnidentified), kBaseRules);
    for (const CLSID& clsid : kClasses)
        EXPECT_EQ(Blocks(clsid, BrowserIE6Up, false, TavirelHtmlOutputSchema_cHtml), "");
}

} // namespace
} // namespace folvane::test
