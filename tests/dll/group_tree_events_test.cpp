// A host's sink on the group tree of the registered DLL: the pipeline's events and one pair for each row.

#include "support/event_sink.h"

#include <map>

namespace folvane::test {
namespace {

using Tree = IReportGroupTreeRenderer;

enum class Form { Script, Table, Menu };

ComPtr<Tree> TreeRenderer(Form form)
{
    const auto renderer = Create<Tree>(CLSID_ReportGroupTreeRenderer);
    renderer->put_IsMenuFormat(ToVariantBool(form == Form::Menu));
    renderer->put_CanUseScript(ToVariantBool(form != Form::Table));
    Put(renderer, &Tree::put_GroupPathToDisplay, L"1");
    return renderer;
}

/// Rows in order: Asia, Europe, Chad, France, Oceania.
ComPtr<IGroupTreeContent> World(bool identityIsNodeInfo = false)
{
    return MakeGroupTree(
        {.identityIsNodeInfo = identityIsNodeInfo,
         .groups = {{L"Asia"}, {.name = L"Europe", .children = {{L"Chad"}, {L"France"}}}, {L"Oceania"}}});
}

std::string GroupName(const ComPtr<IUnknown>& node)
{
    return ToUtf8(Get(Require<IGroupNodeInfo>(node), &IGroupNodeInfo::get_GroupName));
}

/// The pipeline's events by name, and each row's pair as "+" and "-" before the group's name.
std::string Describe(const Event& event)
{
    static const std::map<EventId, std::string> kNames = {{EventId::BeforeRender, "BeforeRender"},
                                                          {EventId::OnRenderScript, "OnRenderScript"},
                                                          {EventId::OnRenderStyle, "OnRenderStyle"},
                                                          {EventId::BeforeRenderContent, "BeforeRenderContent"},
                                                          {EventId::AfterRenderContent, "AfterRenderContent"},
                                                          {EventId::AfterRender, "AfterRender"}};
    if (const auto before = event.Context<IBeforeRenderObjectEventProperties>())
        return "+" + GroupName(Get(before, &IBeforeRenderObjectEventProperties::get_Object));
    if (const auto after = event.Context<IAfterRenderObjectEventProperties>())
        return "-" + GroupName(Get(after, &IAfterRenderObjectEventProperties::get_Object));
    const auto name = kNames.find(event.id);
    return name == kNames.end() ? "unexpected" : name->second;
}

TEST(GroupTreeEvents, FiresThePipelineAndAPairForEachRowInTheOrderOfTheRows)
{
    for (const Form form : {Form::Script, Form::Table, Form::Menu}) {
        const auto renderer = TreeRenderer(form);
        std::string heard;
        const EventSink sink(renderer,
                             [&](const Event& event) { heard += (heard.empty() ? "" : " ") + Describe(event); });
        Render(renderer, World());
        EXPECT_EQ(heard, "BeforeRender OnRenderScript OnRenderStyle BeforeRenderContent +Asia -Asia +Europe -Europe "
                         "+Chad -Chad +France -France +Oceania -Oceania AfterRenderContent AfterRender")
            << int(form);
    }
}

TEST(GroupTreeEvents, GiveEachRowsNodeByItsIdentity)
{
    // A host tells whether the object is a node it holds as COM does, by IUnknown; a node's IGroupTreeNode is not it.
    for (const Form form : {Form::Script, Form::Table, Form::Menu}) {
        const auto renderer = TreeRenderer(form);
        std::string heard;
        const EventSink sink(renderer, [&](const Event& event) {
            ComPtr<IUnknown> object;
            if (const auto before = event.Context<IBeforeRenderObjectEventProperties>())
                object = Get(before, &IBeforeRenderObjectEventProperties::get_Object);
            else if (const auto after = event.Context<IAfterRenderObjectEventProperties>())
                object = Get(after, &IAfterRenderObjectEventProperties::get_Object);
            else
                return;
            heard += (heard.empty() ? "" : " ") + GroupName(object) + (Query<IUnknown>(object) == object ? "" : "?");
        });
        Render(renderer, World(true));
        EXPECT_EQ(heard, "Asia Asia Europe Europe Chad Chad France France Oceania Oceania") << int(form);
    }
}

TEST(GroupTreeEvents, LetsARowsSinkWriteAroundItAndReachTheTree)
{
    const auto renderer = TreeRenderer(Form::Table);
    const auto write = [](const ComPtr<ITavirelHTMLTextWriter>& writer, const std::string& text) {
        CheckHResult(writer->Write(Bstr(std::wstring(text.begin(), text.end())).Get()));
    };
    bool reachesTree = true;
    const EventSink sink(renderer, [&](const Event& event) {
        if (const auto before = event.Context<IBeforeRenderObjectEventProperties>()) {
            const auto node = Get(before, &IBeforeRenderObjectEventProperties::get_Object);
            write(Get(before, &IBeforeRenderObjectEventProperties::get_Writer), "[" + GroupName(node));
        } else if (const auto after = event.Context<IAfterRenderObjectEventProperties>()) {
            const auto node = Get(after, &IAfterRenderObjectEventProperties::get_Object);
            write(Get(after, &IAfterRenderObjectEventProperties::get_Writer), GroupName(node) + "]");
            reachesTree &= bool(Query<Tree>(Get(after, &IAfterRenderObjectEventProperties::get_ObjectRenderer)));
        }
    });
    const std::string markup = Rendered(renderer, World());
    EXPECT_THAT(markup, HasSubstr("<div class=\"tvgrptr\" >\r\n[Asia<table cellpadding=0 cellspacing=0 border=0><tr>"));
    EXPECT_THAT(markup, HasSubstr(">Asia</span></A></td>\r\n</tr></table>\r\nAsia][Europe<table"));
    EXPECT_THAT(markup, EndsWith("Oceania</span></A></td>\r\n</tr></table>\r\nOceania]</div>\r\n"));
    EXPECT_TRUE(reachesTree);
}

TEST(GroupTreeEvents, LetsASinkReplaceOrDropTheStyleBlockAndAskForTheHtmlTag)
{
    struct Answer {
        EventId event;
        size_t argument;
        const wchar_t* text;
        const char* start;
    };
    const Answer answers[] = {
        {EventId::OnRenderStyle, 3, L"<link rel=stylesheet href=tree.css>",
         "<link rel=stylesheet href=tree.css><div class=\"tvgrptr\" >"},
        {EventId::OnRenderStyle, 2, nullptr, "<div class=\"tvgrptr\" >"},
        {EventId::BeforeRender, 1, nullptr, "<html><style>\r\n\t\tdiv.tvgrptr a {"},
    };
    for (const Answer& answer : answers) {
        const auto renderer = TreeRenderer(Form::Table);
        const EventSink sink(renderer, [&](const Event& event) {
            if (event.id != answer.event)
                return;
            const VARIANT& argument = event.Argument(answer.argument);
            if (answer.text)
                SysReAllocString(argument.pbstrVal, answer.text);
            else
                *argument.pboolVal = VARIANT_TRUE;
        });
        EXPECT_THAT(Rendered(renderer, World()), StartsWith(answer.start)) << answer.start;
    }
}

} // namespace
} // namespace folvane::test
