/*
 * Checks the markup of sections and of the other elements on a page: position, clipping, colours,
 * IDs, events and click handlers. Most tests describe a page, render it and pick single values out
 * of the markup with `Between`. The event test also attaches a sink, which records the order of
 * the events and sets a handler on each element, so that both can be compared with what was
 * written.
 */
#include "support/event_sink.h"
#include "support/page_bench.h"
#include "text/wide_string_builder.h"

namespace folvane::test {
namespace {

constexpr OLE_COLOR kRed = RGB(255, 0, 0);

TEST(Section, IsAnEmptyElementFollowedByItsVisibleObjects)
{
    const auto renderer = MakePageRenderer();
    renderer->put_PageXOffset(15);
    renderer->put_PageYOffset(30);
    // Offsets add up before the division by 15: the section's left is (150 + 15) / 15 = 11 and its
    // object's (1500 + 150 + 15) / 15 = 111. The object starts 100 pixels into a section of 200,
    // so only 100 of its own 200 pixels stay visible. A visibility of 1 is enough to show it.
    const SectionSpec section = {
        .left = 150,
        .top = 300,
        .width = 3000,
        .height = 600,
        .background = kRed,
        .objects = {Blank({.visible = false}), Blank({.at = {1500, 150, 3000, 300}, .visible = Flag::Raw(1)})}};
    EXPECT_EQ(RenderedContent(renderer, MakePage({.sections = {section}})),
              R"(<div style="z-index:3;clip:rect(0px,200px,40px,0px);top:22px;left:11px;width:200px;height:40px;)"
              "background-color:#ff0000;layer-background-color:#ff0000;\"></div>\r\n"
              R"(<div class="ad1-0" nowrap="true" style="z-index:25;top:32px;left:111px;width:200px;height:20px;)"
              "clip:rect(0px,100px,20px,0px);\"></div>\r\n");
}

TEST(Section, WithAClassHasAColourOnlyWhenItIsOverridden)
{
    constexpr auto kBackground = tvOverriddenPropertyBackgroundColor;
    // Black is a colour like the others, but a value above 24 bits means none. With a class, the
    // colour has to be listed as overridden, and a flag of 1 does not count for that.
    const std::pair<SectionSpec, const char*> cases[] = {
        {{.background = 0}, "#000000"},
        {{.background = 0x1000000}, nullptr},
        {{.background = kRed, .cssClass = L"c"}, nullptr},
        {{.background = kRed, .cssClass = L"c", .overridden = Overrides({kBackground}, Flag::Raw(1))}, nullptr},
        {{.background = kRed, .cssClass = L"c", .overridden = {kBackground}}, "#ff0000"},
    };
    for (const auto& [section, color] : cases) {
        const std::string body = BodyOf({.sections = {section}});
        // The leading semicolon keeps `layer-background-color` from matching as well.
        EXPECT_EQ(Between(body, ";background-color:", ";"),
                  std::vector<std::string>(color ? 1 : 0, color ? color : ""));
        EXPECT_EQ(body.starts_with("<div class=\"c\" "), !section.cssClass.empty());
    }
}

TEST(Section, LendsItsColourToObjectsThatCastAShadow)
{
    const auto shadowed = Blank({.border = {.dropShadow = true}});
    const std::string body =
        BodyOf({.sections = {{.background = kRed, .objects = {shadowed}}, {.objects = {shadowed}}}});
    // The first red is the section's own. Each object then gives two colours, its background and a
    // black one. Where the section has no colour, the object's background falls back to white.
    EXPECT_THAT(Between(body, ";background-color:", ";"),
                ElementsAre("#ff0000", "#ff0000", "#000000", "#FFFFFF", "#000000"));
}

TEST(PageElements, HaveIdsOnRequestWhichNoNameCanLeave)
{
    const auto page = MakePage({.sections = {{.id = L"s\">"}, {}},
                                .lines = {Line({.right = 100, .name = L"l\">"}), Line({.right = 100})},
                                .boxes = {Box({.name = L"b\">"}), Box({})}});
    EXPECT_THAT(RenderedContent(MakePageRenderer(), page), Not(HasSubstr(" id=")));

    const auto renderer = MakePageRenderer();
    renderer->put_ShowAllPageIds(VARIANT_TRUE);
    // Only the first of each pair has a name, and the unnamed ones get no ID even on request.
    // Quotes and angle brackets are encoded, so a name cannot close the attribute.
    EXPECT_THAT(Between(RenderedContent(renderer, page), " id=\"", "\""),
                ElementsAre("b&quot;&gt;", "l&quot;&gt;", "s&quot;&gt;"));
}

TEST(PageElements, FireTheirEventsInsideThoseOfThePageAndCarryTheHandlers)
{
    const auto renderer = MakePageRenderer();
    // The first interface that answers decides, and whatever answers none of the four counts as an
    // object.
    const auto kindOf = [](const ComPtr<IUnknown>& object) {
        return Query<IReportPageContent>(object)  ? L"page"
               : Query<IReportSection>(object)    ? L"section"
               : Query<IReportBoxObject>(object)  ? L"box"
               : Query<IReportLineObject>(object) ? L"line"
                                                  : L"object";
    };
    std::wstring order;
    const EventSink sink(renderer, [&](const Event& event) {
        // Events that carry neither kind of properties are passed over.
        if (const auto before = event.Context<IBeforeRenderObjectEventProperties>()) {
            const wchar_t* kind = kindOf(Get(before, &IBeforeRenderObjectEventProperties::get_Object));
            Put(before, &IBeforeRenderObjectEventProperties::put_OnClickHandler, kind);
            order += Join(L'<', kind, L'>');
        } else if (const auto after = event.Context<IAfterRenderObjectEventProperties>()) {
            order += Join(L"</", kindOf(Get(after, &IAfterRenderObjectEventProperties::get_Object)), L'>');
        }
    });
    // The line beyond the page still gets its event before rendering, but no event after it and no
    // markup.
    const std::string body = RenderedContent(
        renderer, MakePage({.sections = {{.objects = {Blank()}}},
                            .lines = {Line({.left = kLetterWidth, .right = 20000}), Line({.right = 100})},
                            .boxes = {Box({})}}));

    // The first line starts beyond the page.
    EXPECT_EQ(ToUtf8(order), "<page><box></box><line><line></line><section><object></object></section></page>");
    // The sink also set a handler for the page, and that one is not written.
    EXPECT_THAT(Between(body, "onclick=\"", "\""), ElementsAre("box", "line", "section", "object"));
}

} // namespace
} // namespace folvane::test
