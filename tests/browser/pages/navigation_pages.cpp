/*
 * Adds six pages in which one hostile string takes the place of names, captions, commands, sizes
 * and field values. A writer that registers itself in TestPages during static initialization
 * renders a group tree in three forms, one toolbar through two renderers, and two search grids
 * that share a page. Each page starts with the menu script. A text that breaks out of its place
 * calls hacked() or leaves a stray element behind, which a browser can notice.
 */
#include "engine/sample_engine.h"
#include "host/navigation.h"
#include "test_pages.h"

namespace folvane::sample {
namespace {

// Tries to leave a script string, a link, an attribute, a script block and a menu record. test_navigation.py has it
// too.
constexpr wchar_t kHostile[] = LR"(');hacked();//%27);hacked();//\" onfocus=hacked() </script>:::!!@@<img src=x>)";

// Its command values get no script escape, unless the prefix is script.
constexpr BrowserType kBrowser = BrowserSafari1_2Up;

// The text box is made once and used twice, as the partner of the linked button and as an item of
// its own. The two buttons differ in where the string sits: in commandText for the first, in
// command for the second.
ComPtr<IToolbarContent> HostileToolbar()
{
    const auto box = ToolbarTextBox({.name = kHostile, .command = kHostile, .width = L"90px", .height = L"20px"});
    const ToolbarItemSpec menu = {
        .name = L"menu", .command = kHostile, .caption = L"Menu", .width = kHostile, .height = L"20"};
    return MakeToolbar({.verticalAlignment = kHostile,
                        .items = {ToolbarButton({.caption = L"Fixed", .cssClass = kHostile}, {.commandText = kHostile}),
                                  ToolbarButton({.command = kHostile, .caption = L"Linked"}, {.textBox = box}), box,
                                  ToolbarMenu(menu, {.options = {{L"first"}, {kHostile}}})}});
}

const TestPages kPages([](Site& site) {
    const auto add = [&](const std::wstring& name, const std::wstring& markup) {
        site.AddPage(L"hostile-" + name + L".html", L"Hostile text", kMenuScript + markup);
    };
    // The group has a child count but lists no child. One tree serves all three forms, so the
    // pages differ by form alone.
    const auto groups = MakeGroupTree({.groups = {{.name = kHostile, .childCount = 1}}});
    add(L"tree", RenderGroupTree(groups, TreeForm::Script, L"", kBrowser));
    add(L"tree-table", RenderGroupTree(groups, TreeForm::Table, L"", kBrowser));
    add(L"tree-menu", RenderGroupTree(groups, TreeForm::Menu, L"", kBrowser));
    add(L"toolbar", RenderNavigation(CLSID_ToolbarRenderer, HostileToolbar(), kBrowser));
    add(L"menu", RenderNavigation(CLSID_MenuToolbarRenderer, HostileToolbar(), kBrowser));

    const auto found = MakeSearchResults(
        {.classes = {.row = L"tvsearchresults"}, .captions = {kHostile}, .rows = {{kHostile, L"/g[x]", kHostile, 1}}});
    // Unlike the first result, this one names its fields and group fields and has a group path.
    // The field "inner" is in both lists, and its caption is empty.
    const auto records = MakeSearchResults({.captions = {L""},
                                            .fields = {L"inner"},
                                            .groupFields = {L"outer", L"inner"},
                                            .groupPath = kHostile,
                                            .rows = {{kHostile}}});
    add(L"grid", RenderNavigation(CLSID_TVGridRenderer, found, kBrowser) +
                     RenderNavigation(CLSID_TVGridRenderer, records, kBrowser));
});

} // namespace
} // namespace folvane::sample
