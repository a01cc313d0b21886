#include "navigation_support.h"
#include "support/event_sink.h"

namespace folvane::test {
namespace {

const std::string kMenuLook =
    R"("Arial, verdana, Helvetica, sans-serif", 11, "#000000", "#ffffff", "#ffffff", "#000000" );)"
    "\r\n";
const ToolbarItemSpec kZoom = {.name = L"z", .command = L"zoom", .width = L"90", .height = L"20"};

ComPtr<IToolbarRenderer> MenuRenderer()
{
    return FramedRenderer<IToolbarRenderer>(CLSID_MenuToolbarRenderer);
}

/// What stands in the item's cell.
std::string Cell(const ToolbarItemPtr& item, const ComPtr<IToolbarRenderer>& renderer = MenuRenderer())
{
    const std::string markup = Rendered(renderer, MakeToolbar({.items = {item}}));
    const std::string_view cellTag = "<td valign=center align=left nowrap>\r\n";
    const size_t start = markup.find(cellTag) + cellTag.size();
    return markup.substr(start, markup.rfind("</td>\r\n</tr>") - start);
}

TEST(MenuToolbar, GivesEachItemACell)
{
    const auto toolbar =
        MakeToolbar({.cssClass = L"bar",
                     .verticalAlignment = L"top",
                     .items = {ToolbarLiteral(L"<b>1</b>"), nullptr, ToolbarBreak(), ToolbarBreak({}, true)}});
    EXPECT_EQ(Rendered(MenuRenderer(), toolbar), Lines(R"(
<table class="bar" valign=top cellspacing=0 cellpadding=0>
<tr valign=top>
<td></td>
<td valign=top align=left nowrap>
<b>1</b></td>
<td valign=top align=left nowrap>
&nbsp;&nbsp;&nbsp;&nbsp;
</td>
<td valign=top align=left nowrap>
</td></tr>
<tr><td>
</td>
</tr>
</table>
)"));
    EXPECT_EQ(Rendered(MenuRenderer(), MakeToolbar()),
              "<table class=\"\" cellspacing=0 cellpadding=0>\r\n<tr>\r\n<td></td>\r\n</tr>\r\n</table>\r\n");
    EXPECT_THAT(Rendered(MenuRenderer(), MakeToolbar({.verticalAlignment = L"a\tb=c>"})),
                HasSubstr("<tr valign=a&#9;b=c&gt;>"));
}

TEST(MenuToolbar, AcceptsASinkAndFiresItNothing)
{
    const auto renderer = MenuRenderer();
    const EventSink sink(renderer);
    Render(renderer, MakeToolbar({.items = {ToolbarButton({.command = L"export"})}}));
    EXPECT_THAT(sink.Events(), ElementsAre());
}

TEST(MenuToolbar, ButtonsAndTextBoxes)
{
    const ToolbarItemSpec item = {.name = L"n", .command = L"c", .image = L"a.gif", .width = L"4", .height = L"5"};
    EXPECT_EQ(Cell(ToolbarButton(item, {.commandText = L"a%20b", .hoverImage = L"h.gif", .altText = L"Go"})),
              R"(<a name="n" id="n" href="view?tb=c&text=a%20b#end" >)"
              R"(<img name="nImage" id="nImage" src="img/a.gif?v" width="4" height="5" alt="Go" )"
              R"(onMouseOver="this.src='img/h.gif?v'" onMouseOut="this.src='img/a.gif?v'" ></a>)"
              "\r\n");
    EXPECT_EQ(Cell(ToolbarButton({.name = L"n"}, {.enabled = false})), "n");
    EXPECT_EQ(Cell(ToolbarTextBox(item, {L"x"})),
              R"(<input type="text" name="n" id="n" style="width:4;height:5;" )"
              R"(onKeyPress="if(event.keyCode==13) {view?tb=c&text=' + this.value + '#end}" value='x'>)"
              "\r\n");
    EXPECT_EQ(Cell(ToolbarTextBox(item, {L"x", true})),
              "<textarea name=\"n\" id=\"n\" style=\"width:4;height:5;\" WRAP>x</textarea>\r\n");
}

TEST(MenuToolbar, FlatMenu)
{
    for (const long perSubmenu : {0, 2, -1}) {
        const ToolbarMenuSpec menu = {
            .options = {{L"it's"}, {L"b"}}, .itemsPerSubmenu = perSubmenu, .number = 7, .left = 1.26, .top = 30};
        EXPECT_EQ(Cell(ToolbarMenu(kZoom, menu)),
                  "<div style=\"position:absolute;z-index:400\"><span id=\"menu7Container\"></span>\r\n"
                  "<script language=\"JavaScript\"> \r\n<!-- \r\nfunction loadMenu7() {\r\n"
                  "    if( window.menu7 ) return; \r\n"
                  "    window.menu7 = new Menu( \"z\", 90, 20, " +
                      kMenuLook +
                      "    menu7.addMenuItem( \"it\\'s\", \"view?tb=zoom&index=0#end\"); \r\n"
                      "    menu7.addMenuItem( \"b\", \"view?tb=zoom&index=1#end\"); \r\n" +
                      Lines(R"x(
menu7.hideOnMouseOut=true;
    window.menu7.writeMenus( document.getElementById('menu7Container') );
}
//-->
</script>
<script language="JavaScript">loadMenu7();</script>
</td><td>
<a onMouseOut="FW_startTimeout();" onMouseOver="window.FW_showMenu(window.menu7, 1.3, 30.0)"><span>z</span></a>
</div>
)x"));
    }
    EXPECT_THAT(Cell(ToolbarMenu({.name = L"z", .image = L"a.gif"})),
                HasSubstr(R"("><img name="zImage" src="img/a.gif?v"></a>)"));
}

TEST(MenuToolbar, GroupedMenuDeclaresItsSubmenusFirst)
{
    EXPECT_THAT(Cell(ToolbarMenu(kZoom, {.options = {{L"a"}, {L"b"}, {}}, .itemsPerSubmenu = 2})),
                HasSubstr("    window.menu0_0 = new Menu( \"0 - 2\", 90, 20, " + kMenuLook +
                          "    menu0_0.addMenuItem( \"a\", \"view?tb=zoom&index=0#end\"); \r\n"
                          "    menu0_0.addMenuItem( \"b\", \"view?tb=zoom&index=1#end\"); \r\n"
                          "menu0_0.hideOnMouseOut=true;\r\n"
                          "    window.menu0_1 = new Menu( \"2 - 3\", 90, 20, " +
                          kMenuLook +
                          "    menu0_1.addMenuItem( \"\", \"view?tb=zoom&index=2#end\"); \r\n"
                          "menu0_1.hideOnMouseOut=true;\r\n"
                          "    window.menu0 = new Menu( \"z\", 90, 20, " +
                          kMenuLook +
                          "    menu0.addMenuItem( menu0_0, \"\"); \r\n"
                          "    menu0.addMenuItem( menu0_1, \"\"); \r\n"
                          "menu0.hideOnMouseOut=true;\r\nmenu0.childMenuIcon=\"img/mblackarrow.gif?v\";\r\n"));
}

TEST(MenuToolbar, EngineTextStaysInsideTheMenuScript)
{
    const std::string markup =
        Cell(ToolbarMenu({.name = L"</script>", .commandIsScript = true, .width = L"f()", .height = L"1\n"},
                         {.options = {{L"it's\n"}}, .scriptPrefix = L"f('", .scriptSuffix = L"')"}));
    EXPECT_THAT(markup, HasSubstr(R"x(new Menu( "\x3C/script>", "f()", "1\n", )x"));
    EXPECT_THAT(markup, HasSubstr(R"x(addMenuItem( "it\'s\n", "f('it\\\'s\\n')"); )x"));
}

TEST(MenuToolbar, AScriptPrefixKeepsACommandInsideTheHostsString)
{
    const auto renderer = MenuRenderer();
    Put(renderer, &IToolbarRenderer::put_CommandPrefix, L"javascript:go('");
    Put(renderer, &IToolbarRenderer::put_CommandSuffix, L"')");
    const ToolbarItemSpec item = {.command = L"it's%27"};
    EXPECT_THAT(Cell(ToolbarButton(item), renderer), HasSubstr(R"x(href="javascript:go('tb=it\&#39;s\x2527')" >)x"));
    EXPECT_THAT(Cell(ToolbarMenu(item, {.options = {{L"a"}}}), renderer),
                HasSubstr(R"x(addMenuItem( "a", "javascript:go('tb=it\\\'s\\x2527&index=0')"); )x"));
}

TEST(MenuToolbar, OnlyANumberIsABareMenuSize)
{
    for (const wchar_t* const number : {L"0", L"-2.5"})
        EXPECT_THAT(Cell(ToolbarMenu({.width = number})), HasSubstr("Menu( \"\", " + ToUtf8(number) + ", \"\", "));
    for (const wchar_t* const text : {L"", L"90px", L"50%", L"auto", L"1.2.3", L"-", L"."})
        EXPECT_THAT(Cell(ToolbarMenu({.width = text})), HasSubstr("Menu( \"\", \"" + ToUtf8(text) + "\", \"\", "));
}

TEST(MenuToolbar, FailuresKeepTheirOwnCode)
{
    const auto failureOf = [](const ToolbarItemPtr& item) {
        return RenderFailure(MenuRenderer(), MakeToolbar({.items = {item}})).code;
    };
    EXPECT_EQ(failureOf(ToolbarLiteral(L"no button", {.kind = ToolbarItemKind_Button})), E_INVALIDARG);
    EXPECT_EQ(failureOf(ToolbarMenu(kZoom, {.options = {{L"a"}, {}}})), E_INVALIDARG);
    const FailCall fault("get_MenuTop", E_ACCESSDENIED);
    EXPECT_EQ(failureOf(ToolbarMenu(kZoom)), E_ACCESSDENIED);
}

} // namespace
} // namespace folvane::test
