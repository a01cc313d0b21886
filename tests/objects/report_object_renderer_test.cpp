#include "markup/device_info.h"
#include "support/event_sink.h"
#include "support/object_bench.h"

namespace folvane::test {
namespace {

constexpr Area kArea = {.left = 1500, .top = 300, .width = 3000, .height = 600};

TEST(ObjectElement, StandsInItsContainerWithTheClassOfItsBorder)
{
    EXPECT_EQ(RenderObject(Blank({.at = kArea, .align = ReportHorizontalAlignment_Center, .toolTip = L"a \"tip\""}),
                           {.placement = {.container = {150, 1500, 9000, 9000}}}),
              R"(<div title="a &quot;tip&quot;" class="ad0-0" nowrap="true" )"
              R"(style="z-index:25;top:120px;left:110px;width:200px;height:40px;text-align:center;"></div>)"
              "\r\n");
}

TEST(ObjectElement, IsClippedToItsContainer)
{
    const std::pair<TwipsRect, const char*> cases[] = {
        {{0, 0, 4500, 900}, "height:40px;\""},
        {{0, 0, 3000, 750}, "clip:rect(0px,100px,30px,0px);"},
        {{0, 0, 1485, 900}, "clip:rect(0px,0px,0px,0px);"},
    };
    for (const auto& [container, expected] : cases)
        EXPECT_THAT(RenderObject(Blank({.at = kArea}), {.placement = {container}}), HasSubstr(expected));
}

TEST(ObjectElement, WithoutAStyleSheetCarriesItsBorderInlineAndCastsItsShadow)
{
    const BorderSpec border = {.left = ReportLineStyle_Double, .color = RGB(0, 0, 255), .dropShadow = true};
    EXPECT_EQ(RenderObject(Blank({.at = kArea, .border = border}), {.hasStyleSheet = false}),
              R"(<div nowrap="true" style="z-index:25;top:20px;left:95px;width:207px;height:41px;)"
              "background-color:#FFFFFF;layer-background-color:#FFFFFF;border-color:#0000ff;border-style:solid;"
              "border-width:0px;border-left-style:double;border-left-width:5px;"
              "border-bottom-style:outset;border-right-width:0px;border-bottom-style:outset;border-top-width:0px;"
              "border-bottom-style:outset;border-bottom-width:0px;\"></div>\r\n"
              R"(<div style="z-index:5;top:24px;left:98px;width:207px;height:41px;)"
              R"(background-color:#0000ff;layer-background-color:#0000ff;"></div>)");
}

TEST(ObjectElement, CannotBePlacedWithoutItsBorderLines)
{
    for (const char* member : {"get_LeftLineStyle", "get_BottomLineStyle", "get_HasDropShadow"}) {
        const FailCall failure(member);
        EXPECT_THROW(RenderObject(Blank(), {.hasStyleSheet = false}), _com_error) << member;
    }
}

TEST(ObjectElement, LosesItsBorderLinesOnADeviceThatDeniesBeingInternetExplorer)
{
    struct OtherDevice : CTavirelReportDeviceInfo {
        HRESULT get_IsIE(VARIANT_BOOL* out) noexcept override { return CopyOut(VARIANT_FALSE, out); }
    };
    const BorderValues border = {.lines = {ReportLineStyle_Single, ReportLineStyle_Double, ReportLineStyle_Dot}};
    const std::tuple<int, double, Twips, Twips> cases[] = {{96, 1, 910, 985}, {120, 2, 946, 988}, {96, 0, 910, 985}};
    for (const auto& [resolution, zoom, width, height] : cases) {
        ObjectBench bench;
        bench.Core().Properties().device = MakeObject<OtherDevice>();
        bench.Core().Properties().screenResolution = resolution;
        bench.Core().Content().zoomFactor = zoom;
        const TwipsRect box = CorrectBoxForBrowser({0, 0, 1000, 1000}, border, bench.Core(), *bench.Core().Device());
        EXPECT_EQ(std::pair(box.width, box.height), std::pair(width, height));
    }
}

TEST(ObjectElement, WithItsOwnClassWritesOnlyWhatIsOverridden)
{
    const auto object = Blank({.at = kArea,
                               .border = {.all = ReportLineStyle_Single,
                                          .background = RGB(255, 0, 0),
                                          .overridden = {tvOverriddenPropertyTopLineStyle}},
                               .align = ReportHorizontalAlignment_Right,
                               .cssClass = L"total"});
    EXPECT_EQ(RenderObject(object), R"(<div class="total" nowrap="true" style="z-index:25;top:17px;left:97px;)"
                                    R"(width:205px;height:45px;border-top-style:solid;border-top-width:1px;"></div>)"
                                    "\r\n");
}

TEST(ObjectElement, MovesShortContentDownWithAnInnerElement)
{
    const auto object = Blank({.at = kArea,
                               .align = ReportHorizontalAlignment_Right,
                               .verticalAlign = ReportVerticalAlignment_Middle,
                               .contentHeight = 300});
    EXPECT_THAT(RenderObject(object), EndsWith(R"(height:40px;"><div style="top:50%;margin-top:-10px;width:100%;)"
                                               "text-align:right;\"></div></div>\r\n"));
    EXPECT_EQ(RenderObject(object, {.schema = TavirelHtmlOutputSchema_Html32}), "<td nowrap=\"true\"></td>\r\n");
}

TEST(ObjectElement, HasAnIdThatNoNameCanLeave)
{
    EXPECT_THAT(RenderObject(Blank({.name = L"é\"><b", .drillDown = {.branch = L"0\""}}), {.role = ContentRole::Parts}),
                StartsWith(R"(<td id="é&quot;&gt;&lt;b-0&quot;" class=)"));
    EXPECT_THAT(RenderObject(Blank({.name = L"hit", .highlighted = true})),
                testing::AllOf(StartsWith(R"(<div id="TavirelHighLighted" name="TavirelHighLighted" )"),
                               HasSubstr("background-color:#FFA500;")));
}

TEST(ObjectElement, OfAContainerLeavesNoElementOpenAndClosesNoneTooMany)
{
    struct ContainerRenderer : ReportObjectRenderer {
        using ReportObjectRenderer::ReportObjectRenderer;
        TagKey GetObjectTag(const ReportObject&) override { return TavirelHtmlTextWriterTag_CONTAINER_OBJECT; }
        bool NeedsEndTag(const ReportObject&) override { return false; }
    };
    const auto object = Blank({.at = kArea, .verticalAlign = ReportVerticalAlignment_Bottom, .contentHeight = 300});
    for (const auto& [role, end] :
         {std::pair{ContentRole::Page, "\"></div>\r\n</tr>"}, {ContentRole::Parts, "\"></div></td>\r\n</tr>"}}) {
        ObjectBench bench({.role = role});
        Markup out(*bench.Core().Writer());
        out.RenderElement(TavirelHtmlTextWriterTag_Tr,
                          [&] { ContainerRenderer(bench.Core()).Render(*object, {}, out); });
        EXPECT_THAT(TextOf(out.Writer()), EndsWith(end));
    }
}

TEST(ObjectElement, SurvivesExtremeAreasAndMissingPieces)
{
    const ReturnNull noBorder("get_Border");
    const RefuseInterface noInfo(IID_IReportObjectDisplayInfo);
    EXPECT_THAT(RenderObject(Blank({.at = {LONG_MAX, LONG_MIN, LONG_MAX, LONG_MAX}}),
                             {.placement = {{LONG_MAX, LONG_MIN, 1, 1}}}),
                HasSubstr("top:-143165577px;left:143165577px;"));
}

TEST(ObjectEvents, ComeInOrderAndLetASinkShapeTheTag)
{
    ObjectBench bench;
    ComPtr<IBeforeRenderObjectEventProperties> kept;
    const EventSink sink(bench.Renderer(), [&](const Event& event) {
        if (const auto object = event.Context<IBeforeRenderObjectEventProperties>()) {
            Put(object, &IBeforeRenderObjectEventProperties::put_OnBlurHandler, L"b()");
            Put(object, &IBeforeRenderObjectEventProperties::put_OnDBClickHandler, L"d(\"x\")");
            kept = object;
        } else if (const auto tag = event.Context<IBeforeRenderObjectTagEventProperties>()) {
            tag->put_NeedIdAttribute(VARIANT_TRUE);
            tag->put_NeedStyleAttribute(1);
        }
    });
    EXPECT_EQ(bench.Render(Blank({.name = L"n"})),
              "<div id=\"n\" ondbclick=\"d(&quot;x&quot;)\" onblur=\"b()\" nowrap=\"true\"></div>\r\n");
    EXPECT_THAT(sink.Events(),
                ElementsAre(EventId::BeforeRenderObject, EventId::BeforeRenderObjectTag, EventId::AfterRenderObject));

    // The renderer that filled it is gone by now.
    EXPECT_EQ(ToUtf8(Get(kept, &IBeforeRenderObjectEventProperties::get_OnBlurHandler)), "b()");
    EXPECT_TRUE(Query<IReportObject>(Get(kept, &IBeforeRenderObjectEventProperties::get_Object)));
}

TEST(ObjectEvents, StartAfreshForEachObject)
{
    ObjectBench bench;
    bool isFirst = true;
    const EventSink sink(bench.Renderer(), [&](const Event& event) {
        if (isFirst && event.id == EventId::BeforeRenderObject)
            Put(event.Context<IBeforeRenderObjectEventProperties>(),
                &IBeforeRenderObjectEventProperties::put_OnClickHandler, L"c()");
        if (event.id == EventId::BeforeRenderObjectTag && std::exchange(isFirst, false))
            event.Context<IBeforeRenderObjectTagEventProperties>()->put_PosSizeAttribute(VARIANT_FALSE);
    });
    Markup out(*bench.Core().Writer());
    ReportObjectRendererCache cache(bench.Core());
    for (int count = 0; count < 2; ++count)
        cache.Render(*Blank({.at = {0, 0, 15, 15}}), {.container = {0, 0, 99, 99}}, out);
    EXPECT_EQ(TextOf(out.Writer()),
              "<div class=\"\" onclick=\"c()\" nowrap=\"true\" style=\"z-index:25;\"></div>\r\n"
              "<div class=\"\" nowrap=\"true\" style=\"z-index:25;top:0px;left:0px;width:1px;height:1px;\"></div>\r\n");
}

} // namespace
} // namespace folvane::test
