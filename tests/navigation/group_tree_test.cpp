#include "navigation_support.h"
#include "support/server_stack.h"

#include <regex>

namespace folvane::test {
namespace {

using Tree = IReportGroupTreeRenderer;

enum class Form { Script, Table, Menu, BareMenu };

const std::string kStyle = "<style>\r\n\t\tdiv.tvgrptr a {text-decoration:none;}\r\n"
                           "\t\tdiv.tvgrptr a img {border-style:none; border-width:0;}\r\n\t\t</style>\r\n";
const std::string kOpening = kStyle + "<div class=\"tvgrptr\" >\r\n";

ComPtr<Tree> TreeRenderer(Form form, std::wstring_view displayedPath = L"", BrowserType browser = BrowserIE6Up)
{
    const auto renderer = FramedRenderer<Tree>(CLSID_ReportGroupTreeRenderer, browser);
    renderer->put_IsMenuFormat(ToVariantBool(form == Form::Menu || form == Form::BareMenu));
    renderer->put_CanUseScript(ToVariantBool(form == Form::Script || form == Form::Menu));
    Put(renderer, &Tree::put_GroupPathToDisplay, displayedPath);
    return renderer;
}

ComPtr<IGroupTreeContent> World(bool pathsAsArrays = false, PathArray arrayKind = PathArray::Longs)
{
    const GroupSpec france = {.name = L"France", .children = {{L"Lyon", false}, {L"Paris"}}};
    return MakeGroupTree({.pathsAsArrays = pathsAsArrays,
                          .pathArrayKind = arrayKind,
                          .groups = {{.name = L"Asia", .childCount = 4},
                                     {.name = L"Europe", .children = {{L"Chad"}, france}},
                                     {L"Oceania"}}});
}

ComPtr<IGroupTreeContent> OneGroup(std::wstring name)
{
    return MakeGroupTree({.groups = {{.name = std::move(name), .childCount = 1}}});
}

/// The first group of each match, joined by blanks.
std::string Matches(const std::string& markup, const char* pattern)
{
    const std::regex expression(pattern);
    std::string found;
    for (std::sregex_iterator match(markup.begin(), markup.end(), expression), end; match != end; ++match)
        found += (found.empty() ? "" : " ") + match->str(1);
    return found;
}

TEST(GroupTree, ScriptFormCallsTreeForEachRowAlongTheDisplayedPath)
{
    for (const bool pathsAsArrays : {false, true}) {
        EXPECT_THAT(Rendered(TreeRenderer(Form::Script, L"1-1"), World(pathsAsArrays)), EndsWith(Lines(R"(
//-->
</script>
<script language="Javascript">
tree("", "0", "beginplus.gif", true, "0", 'Asia', 'Asia', 'tvgrplvl1', "Expand node Asia");
tree("", "", "minus.gif", true, "1", 'Europe', 'Europe', 'tvgrplvl1', "Collapse node Europe");
tree("1", "null", "dots.gif", true, "1-0", 'Chad', 'Chad', 'tvgrplvl2', "");
tree("1", "1", "lastminus.gif", true, "1-1", 'France', 'France', 'tvgrplvl2', "Collapse node France");
tree("10", "null", "dots.gif", false, "1-1-0", 'Lyon', 'Lyon', 'tvgrplvl3', "");
tree("10", "null", "lastdots.gif", true, "1-1-1", 'Paris', 'Paris', 'tvgrplvl3', "");
tree("", "null", "lastdots.gif", true, "2", 'Oceania', 'Oceania', 'tvgrplvl1', "");
</script>
</div>
)")));
    }
}

TEST(GroupTree, WritesNoPathForAnArrayThatHoldsNoLongsInOneDimension)
{
    constexpr const char* kAll = R"("0" "1" "1-0" "1-1" "1-1-0" "1-1-1" "2")";
    constexpr const char* kNone = R"("" "" "" "" "" "" "")";
    const std::pair<PathArray, const char*> cases[] = {
        {PathArray::Longs, kAll},   {PathArray::Ints, kAll},         {PathArray::Untyped, kAll},
        {PathArray::Null, kNone},   {PathArray::NoDimension, kNone}, {PathArray::TwoDimensions, kNone},
        {PathArray::Bytes, kNone},  {PathArray::Shorts, kNone},      {PathArray::Singles, kNone},
        {PathArray::Errors, kNone},
    };
    for (const auto& [kind, paths] : cases) {
        const std::string tree = Rendered(TreeRenderer(Form::Script, L"1-1"), World(true, kind));
        EXPECT_EQ(Matches(tree, R"re((?:true|false), ("[^"]*"))re"), paths) << static_cast<int>(kind);
    }
}

TEST(GroupTree, ScriptHeaderHoldsTheHostsPrefixesAndOnlyTheEnabledLinks)
{
    const std::string all = Rendered(TreeRenderer(Form::Script), World());
    EXPECT_THAT(all, StartsWith(kOpening + "<script language=\"Javascript\">\r\n<!-- \r\nfunction tree( indent"));
    EXPECT_THAT(all, HasSubstr(R"( node +="<a href=\"view?grow=";)"));
    EXPECT_THAT(all, HasSubstr(R"(var image ="<img border=0 src='img/";)"));
    EXPECT_EQ(Matches(all, R"(="href=\\"view\?(\w+)=";)"), "grp brch");

    const auto noNavigation = TreeRenderer(Form::Script);
    noNavigation->put_EnableNavigation(1);
    EXPECT_THAT(Rendered(noNavigation, World()), HasSubstr("if(isVisible) {\r\n} else { \r\n" + Lines(R"(
 node +="href=\"view?brch=";
 node +=groupPath;
 node +="&drillname=";
 node +=encodedName;
 node +="#end\"";
}
)")));

    const auto noDrilldown = TreeRenderer(Form::Script);
    noDrilldown->put_EnableDrilldown(VARIANT_FALSE);
    EXPECT_THAT(Rendered(noDrilldown, World()), HasSubstr("} else { \r\n}\r\n"));
}

TEST(GroupTree, ScriptRowsKeepANameInsideItsStrings)
{
    EXPECT_THAT(Rendered(TreeRenderer(Form::Script), OneGroup(L"a'\r\n\\<\"")),
                HasSubstr(R"('a\' \\&lt;&quot;', 'a%2527%2520%255C%253C%2522', 'tvgrplvl1', )"
                          R"("Expand node a' &#92;&lt;&quot;");)"));
    EXPECT_THAT(Rendered(TreeRenderer(Form::Script), OneGroup(L"\u2019\u2028")),
                HasSubstr(R"('\’\u2028', '’\u2028', 'tvgrplvl1', "Expand node ’\u2028");)"));
}

TEST(GroupTree, AScriptPrefixKeepsANameInsideTheHostsString)
{
    // The browser decodes a "javascript:" link once, so a quote needs its escape for every browser.
    const auto scripted = [](Form form) {
        const auto renderer = TreeRenderer(form, L"", BrowserSafari1);
        Put(renderer, &Tree::put_CommandPrefix, L"javascript:go('");
        Put(renderer, &Tree::put_CommandSuffix, L"')");
        return Rendered(renderer, OneGroup(L"a'%27"));
    };
    EXPECT_THAT(scripted(Form::Table), HasSubstr(R"x(<A HREF="javascript:go('grp=0&drillname=a%5C%27%2527')">)x"));
    EXPECT_THAT(scripted(Form::BareMenu), HasSubstr(R"x(:::javascript:go('grp=0&drillname=a%5C%27%2527')!!@@)x"));
    EXPECT_THAT(scripted(Form::Script), HasSubstr(R"(, 'a\'%27', 'a%2527%252527', )"));
}

TEST(GroupTree, TableFormWritesATableForEachRow)
{
    const auto renderer = TreeRenderer(Form::Table, L"0");
    renderer->put_ProductLCID(kGerman);
    const auto tree = MakeGroupTree({.groups = {{.name = L"A&B", .children = {{L"x y", false, 1}}}}});
    const std::string markup = Rendered(renderer, tree);
    EXPECT_THAT(markup, StartsWith(kOpening + "<table cellpadding=0 cellspacing=0 border=0><tr>\r\n"
                                              R"(<td width=17 height=20><A HREF="view?grow=#end">)"
                                              "<img border=0 src='img/singleminus.gif'"));
    EXPECT_THAT(markup,
                EndsWith(R"(<td NOWRAP><A HREF="view?grp=0&drillname=A%26B#end"><span class="tvgrplvl1">A&amp;B)"
                         "</span></A></td>\r\n</tr></table>\r\n<table cellpadding=0 cellspacing=0 border=0><tr>\r\n"
                         "<td width=17 height=20><img border=0 src='img/blank.gif'></td>"
                         R"(<td width=17 height=20><A HREF="view?grow=0-0#end">)"
                         R"(<img border=0 src='img/lastplus.gif' alt="Knoten x y &#246;ffnen"></A></td>)"
                         R"(<td NOWRAP><A HREF="view?brch=0-0&drillname=x%20y#end">)"
                         R"(<img border=0 src='img/magnify.gif'><span class="tvgrplvl2">x y</span></A></td>)"
                         "\r\n</tr></table>\r\n</div>\r\n"));
}

TEST(GroupTree, AGroupWithoutALinkIsPlainText)
{
    const auto renderer = TreeRenderer(Form::Table, L"1-1");
    renderer->put_EnableNavigation(VARIANT_FALSE);
    EXPECT_EQ(Matches(Rendered(renderer, World()), R"(NOWRAP>(\w+)</td>)"), "Asia Europe Chad France Paris Oceania");

    const auto noDrilldown = TreeRenderer(Form::Table, L"1-1");
    noDrilldown->put_EnableDrilldown(VARIANT_FALSE);
    EXPECT_EQ(Matches(Rendered(noDrilldown, World()), R"(NOWRAP>(\w+)</td>)"), "Lyon");

    const FailCall fault("get_IsVisible");
    EXPECT_THAT(Rendered(TreeRenderer(Form::Table), OneGroup(L"A")), HasSubstr("NOWRAP>A</td>"));
}

TEST(GroupTree, JunctionImagesFollowTheNodesPlace)
{
    const GroupSpec leaf;
    const GroupSpec parent = {.childCount = 0, .children = {leaf}};
    const std::tuple<std::vector<GroupSpec>, const wchar_t*, const char*> cases[] = {
        {{leaf}, L"", "blank"},
        {{parent}, L"", "singleplus"},
        {{leaf, parent, parent}, L"0", "begindots plus lastplus"},
        {{parent, leaf}, L"0", "beginminus blankdots lastdots lastdots"},
    };
    for (const auto& [groups, path, images] : cases) {
        const std::string markup = Rendered(TreeRenderer(Form::Table, path), MakeGroupTree({.groups = groups}));
        EXPECT_EQ(Matches(markup, R"((\w+)\.gif)"), images);
    }
}

TEST(GroupTree, TheDisplayedPathIsReadLeniently)
{
    const std::pair<const wchar_t*, const char*> cases[] = {{L" +1x-1", "1 1-1"}, {L"1-7", "1"},        {L"-1", "0"},
                                                            {L"3", ""},           {L"99999999999", ""}, {L"", ""}};
    for (const auto& [path, expanded] : cases) {
        const std::string markup = Rendered(TreeRenderer(Form::BareMenu, path), World());
        EXPECT_EQ(Matches(markup, R"(Up:::[^:]*:::\w+:::([-\d]+))"), expanded) << path;
    }
}

TEST(GroupTree, MenuFormWritesRecordsIntoAHiddenBlock)
{
    const auto renderer = TreeRenderer(Form::Menu, L"1-0");
    renderer->put_EnableNavigation(VARIANT_FALSE);
    Put(renderer, &Tree::put_PathToSelectedNode, L"1-1");
    EXPECT_EQ(Rendered(renderer, World()),
              kOpening + R"(<input name="topNodeOfTree" type="hidden" >)"
                         R"(<div name="hiddenTreeInfo" id="hiddenTreeInfo" style="display:none">)"
                         "\r\n1:::tvtreenodeDown:::view?grow=0#end:::Asia:::0!!@@"
                         "1:::tvtreenodeUp:::view?grow=#end:::Europe:::1!!@@"
                         "2:::tvtreenodeDown:::view?grow=1#end:::Chad:::1-0!!@@"
                         "2:::tvtreenodeDown:::view?grow=1-1#end:::France:::1-1!!@@"
                         "1:::tvtreenodeDown:::view?grow=2#end:::Oceania:::2!!@@"
                         "\r\n</div>\r\n<span name=\"groupTree\" id=\"groupTree\">\r\n</span>\r\n"
                         R"(<div style="display:none" id="treeScrollCurrent">3</div>)"
                         R"(<div style="display:none" id="treeScrollMaxVisible">10</div>)"
                         R"(<div style="display:none" id="treeImageUp">img/muparrow.gif</div>)"
                         R"(<div style="display:none" id="treeImageDown">img/mdownarrow.gif</div>)"
                         "</div>\r\n");

    // The rows of the first render are counted too, and a null path changes nothing.
    renderer->put_PathToSelectedNode(nullptr);
    EXPECT_THAT(Rendered(renderer, World()), HasSubstr(R"("treeScrollCurrent">8<)"));
}

TEST(GroupTree, ANameCannotSplitItsMenuRecord)
{
    EXPECT_EQ(Rendered(TreeRenderer(Form::BareMenu), OneGroup(L"a::::<!!@@")),
              kOpening + "1:::tvtreenodeDown:::view?grow=0#end:::a:\u2060:\u2060::&lt;!\u2060!@@:::0:::"
                         "view?grp=0&drillname=a%3A%3A%3A%3A%3C!!%40%40#end!!@@</div>\r\n");
}

TEST(GroupTree, WritesWhatThereIsOfAnIncompleteTree)
{
    EXPECT_EQ(Rendered(TreeRenderer(Form::Script), MakeToolbar()), kStyle);
    EXPECT_EQ(Rendered(TreeRenderer(Form::Script), MakeGroupTree()), kOpening + "</div>\r\n");
    {
        const ReturnNull fault("get_RootNode");
        EXPECT_EQ(Rendered(TreeRenderer(Form::Script), World()), kStyle);
    }
    const ReturnNull fault("get_Item", {.nth = 2});
    EXPECT_EQ(Matches(Rendered(TreeRenderer(Form::BareMenu), World()), R"(drillname=(\w+))"), "Asia");
}

TEST(GroupTree, EndsWithTheDebugBlock)
{
    EXPECT_THAT(Rendered(TreeRenderer(Form::Table), MakeGroupTree({.debug = DebugSpec{}})),
                HasSubstr("</div>\r\n\r\n<!--\r\n<doreb.rezivazadu.tvviewers.grouptree>"));
}

TEST(GroupTree, AFailureNamesEachLevelOnItsWay)
{
    const std::tuple<const char*, size_t, const char*> cases[] = {
        {"get_RootNode", 1, "RenderContent"},
        {"get_Children", 1, "RenderContent > WriteTreeHeader"},
        {"get_GroupPath", 1, "RenderContent > RenderNode"},
        {"get_GroupName", 5, "RenderContent > RenderNode > RenderNode > RenderNode"},
    };
    for (const auto& [member, nth, steps] : cases) {
        const FailCall fault(member, E_ACCESSDENIED, {.nth = nth});
        EXPECT_EQ(FailedSteps(TreeRenderer(Form::Script, L"1-1"), World()), steps);
    }
}

TEST(GroupTree, OpensSixtyFourLevelsOnAServerStackAndFailsDeeper)
{
    for (const int levels : {64, 65}) {
        SCOPED_TRACE(levels);
        GroupSpec group = {.name = L"deepest"};
        std::wstring path = L"0";
        for (int level = 1; level < levels; ++level) {
            group = {.name = L"g", .children = {std::move(group)}};
            path += L"-0";
        }
        const auto tree = MakeGroupTree({.groups = {std::move(group)}});
        OnServerStack([&] {
            const RichErrors richErrors;
            Bstr markup;
            const HRESULT code = TreeRenderer(Form::Script, path)->Render(tree.Get(), markup.Put());
            if (levels == 64) {
                EXPECT_EQ(code, S_OK);
                EXPECT_THAT(Readable(markup), HasSubstr("'deepest', 'deepest', 'tvgrplvl64', \"\");\r\n</script>"));
                return;
            }
            EXPECT_EQ(code, E_FAIL);
            EXPECT_EQ(markup.Get(), nullptr);
            const std::vector<ErrorLink> chain = RichErrors::Chain();
            ASSERT_FALSE(chain.empty());
            EXPECT_EQ(chain.front().failure, (Failure{E_FAIL, "RenderContent failed"}));
            EXPECT_EQ(chain.back().failure, (Failure{E_FAIL, "The groups are nested deeper than 64 levels"}));
        });
    }
}

TEST(GroupTree, ItsDebugBlockGoesNoDeeperThanTheTree)
{
    // The block passes over a child that is not a group where the rows stop, so only the limit ends this walk.
    const auto tree = TreeHoldingItself();
    const auto ones = [](int count) {
        std::wstring path = L"1";
        while (--count > 0)
            path += L"-1";
        return path;
    };
    std::string groups;
    for (int level = 0; level <= 63; ++level)
        groups += "1;";
    for (const Form form : {Form::Script, Form::Menu}) {
        SCOPED_TRACE(int(form));
        OnServerStack([&] {
            EXPECT_THAT(Rendered(TreeRenderer(form, ones(63)), tree), HasSubstr(".groupinfo>" + groups + "</doreb."));
            for (const int numbers : {64, 1000}) {
                EXPECT_EQ(RenderFailure(TreeRenderer(form, ones(numbers)), tree),
                          (Failure{E_FAIL, "The groups are nested deeper than 64 levels"}));
            }
        });
    }
}

} // namespace
} // namespace folvane::test
