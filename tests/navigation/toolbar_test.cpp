/*
 * Renders toolbars through IToolbarRenderer and compares the markup with exact text, mostly for
 * one item at a time. ToolbarRenderer supplies the renderer with a script command around each
 * action, and Cells cuts the header and the filler cell away, so that an expectation shows just
 * the item's own markup. Later tests set a fault with FailCall or ReturnNull before a render and
 * check the events, the error code or the named steps that result. The last ones cover the
 * dispatch interface of the command prefix and objects that are no toolbar.
 */
#include "navigation_support.h"
#include "support/event_sink.h"

namespace folvane::test {
namespace {

ComPtr<IToolbarRenderer> ToolbarRenderer(std::optional<BrowserType> browser = BrowserIE6Up)
{
    const auto renderer = FramedRenderer<IToolbarRenderer>(CLSID_ToolbarRenderer, browser);
    // Replaces the frame set by FramedRenderer. Links are expected to spell this prefix
    // "javascript:go('" and event handlers plain "go('", so a test shows which form was chosen.
    // The image prefix and suffix stay, and a.gif still reads img/a.gif?v.
    Put(renderer, &IToolbarRenderer::put_CommandPrefix, L"js:go('");
    Put(renderer, &IToolbarRenderer::put_CommandSuffix, L"')");
    return renderer;
}

/// What stands between the toolbar's header and its filler cell.
std::string Cells(const ToolbarItemPtr& item, BrowserType browser = BrowserIE6Up)
{
    const std::string markup = Rendered(ToolbarRenderer(browser), MakeToolbar({.items = {item}}));
    // An unidentified browser gets a cell with a dummy form before the items, so its header ends
    // later. An item's own form closes with "</Form>", whose capital keeps it apart from this
    // marker.
    const std::string_view headerEnd = browser == BrowserUnidentified ? "</form></td>\r\n" : "<tr nowrap>\r\n";
    const size_t start = markup.find(headerEnd) + headerEnd.size();
    // The search runs from the end, and its line end belongs to the filler cell. An item's own
    // closing line end therefore stays in the result, and a toolbar that writes nothing for its
    // item gives an empty string.
    return markup.substr(start, markup.rfind("\r\n<td nowrap width=\"100%\">") - start);
}

TEST(Toolbar, FramesItsItemsForTheBrowser)
{
    // Neither the null item nor the one of kind 6 leaves a trace: a blank line follows the row's
    // opening tag directly. The quote in the name is written as &#39; because the attributes are
    // delimited by single quotes.
    const auto toolbar = MakeToolbar(
        {L"it's", L"1px", L"2px", L"30px", L"bar", L"", {nullptr, ToolbarLiteral(L"unknown kind", {.kind = 6})}});
    EXPECT_EQ(Rendered(ToolbarRenderer(), toolbar), Lines(R"(
<div id='it&#39;s' name='it&#39;s' style='overflow:auto;top:2px;left:1px;position:relative'>
<table style="width:100%;height:30px;" class="bar" cellspacing=0 cellpadding=0>
<tbody>
<tr nowrap>

<td nowrap width="100%"></td></tr>
</tbody>
</table>
</div>
)"));

    const auto withoutDevice = ToolbarRenderer(std::nullopt);
    withoutDevice->put_AllowContentOverflow(1);
    // A null item collection counts as an empty toolbar, unlike a failing get_Items, which ends
    // the render with its error.
    const ReturnNull fault("get_Items");
    EXPECT_EQ(Rendered(withoutDevice, MakeToolbar()), Lines(R"(
<div style='top:;left:;position:relative'>
<table style="width:100%;height:;" cellspacing=0 cellpadding=0>
<tr nowrap>
<td nowrap><form id='dummy_form'></form></td>
</tr>
</table>
</div>
)"));
}

TEST(Toolbar, APositionOrSizeCannotAddADeclaration)
{
    // A semicolon or quote becomes a CSS hex escape, whose closing space is part of it: "2'b"
    // gives "2\27 b". Without that space the "b", itself a hex digit, would be read into the
    // escape. The text box's width and height follow the same rule.
    const auto textBox = ToolbarTextBox({.width = L"4;d", .height = L"5;e"});
    EXPECT_THAT(
        Rendered(ToolbarRenderer(), MakeToolbar({.left = L"1;a", .top = L"2'b", .height = L"3;c", .items = {textBox}})),
        testing::AllOf(HasSubstr(R"(top:2\27 b;left:1\3B a;position)"), HasSubstr(R"(height:3\3B c;")"),
                       HasSubstr(R"("width:4\3B d;height:5\3B e;")")));
}

TEST(Toolbar, BreaksAndLiterals)
{
    // The line break flag wins over the image, which is not written.
    EXPECT_EQ(Cells(ToolbarBreak({.image = L"s.gif"}, true)), "<br>");
    EXPECT_EQ(Cells(ToolbarBreak({.image = L"s.gif"})), "<td valign=center><img border=0 src='img/s.gif?v' ></td>");
    EXPECT_EQ(Cells(ToolbarBreak({.width = L"8"})), "<td nowrap width='8'></td>");
    EXPECT_EQ(Cells(ToolbarBreak({.width = L"8"}), BrowserUnidentified), "");
    // A literal's text passes through as markup, but its sizes stand in attributes without quotes.
    // There the space is written as &#32;, which keeps "1 onclick=x" one value instead of starting
    // a second attribute.
    EXPECT_EQ(Cells(ToolbarLiteral(L"<b>1</b>", {.width = L"9", .height = L"1 onclick=x"}), BrowserUnidentified),
              "<td nowrap valign=top align=center width=9 height=1&#32;onclick=x><b>1</b> </td>\r\n");
}

TEST(Toolbar, TextButtonStandsBetweenItsImages)
{
    const ToolbarItemSpec item = {.name = L"b", .command = L"print", .caption = L"P&é", .cssClass = L"c"};
    EXPECT_EQ(Cells(ToolbarButton(item, {.isTextButton = true})),
              "<td nowrap valign=center>\r\n"
              R"(<table name="b" id="b" cellpadding="0" cellspacing="0"><tr>)"
              R"(<td nowrap valign="bottom" style="cursor:pointer"><img src="img/left_button.gif?v"></td>)"
              R"(<td nowrap valign="bottom" style="padding:1px;background-image:url(img/middle_button.gif?v);)"
              R"x(cursor:pointer"><a onClick="javascript:go('tb=print')"><span class="c">P&amp;é</span></a></td>)x"
              R"(<td nowrap valign="bottom" style="cursor:pointer"><img src="img/right_button.gif?v"></td>)"
              "</tr></table></td>\r\n");
    // A raw 1 is not VARIANT_TRUE, which is -1, so the button does not count as enabled and its
    // caption stands without a link.
    EXPECT_THAT(Cells(ToolbarButton({.caption = L"P"}, {.enabled = Flag::Raw(1), .isTextButton = true})),
                HasSubstr(";cursor:pointer\">P</td>"));
}

TEST(Toolbar, ImageButtonShowsItsImageElseItsCaptionElseItsName)
{
    // The hover image's quote is escaped for script first and for HTML second: it's.gif turns into
    // it\'s.gif and then it\&#39;s.gif. The browser undoes the HTML layer before the script runs,
    // which then still finds the backslash.
    EXPECT_EQ(Cells(ToolbarButton({.name = L"b", .command = L"go", .image = L"a.gif", .width = L"4", .height = L"5"},
                                  {.hoverImage = L"it's.gif", .altText = L"Go", .target = L"top"})),
              "<td nowrap valign=center>\r\n"
              R"x(<a name="b" id="b" href="javascript:go('tb=go')" target="top" >)x"
              R"(<img border=0 name="bImage" id="bImage" width=4 height=5 src='img/a.gif?v' alt="Go" title="Go" )"
              R"(onMouseOver="this.src='img/it\&#39;s.gif?v'" onMouseOut="this.src='img/a.gif?v'" ></a></td>)"
              "\r\n");
    // One given size is enough to write both attributes, the other one empty. Without a hover
    // image there are no mouse handlers.
    EXPECT_THAT(Cells(ToolbarButton({.image = L"a.gif", .width = L"4"})),
                HasSubstr(R"(width=4 height="" src='img/a.gif?v' ></a>)"));
    EXPECT_THAT(Cells(ToolbarButton({.name = L"b", .caption = L"Go"})), HasSubstr("\" >Go</a>"));
    // With neither image nor caption the name is shown, and a disabled button has no link around
    // it.
    EXPECT_EQ(Cells(ToolbarButton({.name = L"b"}, {.enabled = false})), "<td nowrap valign=center>\r\nb</td>\r\n");
}

TEST(Toolbar, ButtonActions)
{
    // The quote in this name has to survive inside a script string inside an attribute.
    const auto box = ToolbarTextBox({.name = L"it's"});
    // A script command is taken as it is, without prefix or text. Otherwise a text box wins over
    // the fixed text, and the closing + '' comes from the suffix "')" ending a string opened after
    // the box's value. A percent sign before two hex digits becomes \x25, since the browser
    // decodes a javascript address before running it; "50% off" needs no such change. The tab in
    // "%2\t7" is written as \x09, because browsers drop tabs from addresses, which would join the
    // rest into "%27".
    const std::pair<ToolbarItemPtr, std::string> cases[] = {
        {ToolbarButton({.command = L"f('<')", .commandIsScript = true}, {.textBox = box}), "f('<')"},
        {ToolbarButton({.command = L"find"}, {.textBox = box, .commandText = L"unused"}),
         R"(javascript:go('tb=find&text=' + document.getElementById('it\&#39;s').value + ''))"},
        {ToolbarButton({.command = L"zoom"}, {.commandText = L"50% off"}), "javascript:go('tb=zoom&text=50% off')"},
        {ToolbarButton({.command = L"%27"}, {.commandText = L"%2\t7\n\""}),
         "javascript:go('tb=\\x2527&text=%2\\x097\\n\\&quot;')"},
    };
    for (const auto& [button, action] : cases)
        EXPECT_THAT(Cells(button), HasSubstr("href=\"" + action + "\" >"));
}

TEST(Toolbar, TextBoxes)
{
    const ToolbarItemSpec item = {
        .name = L"t", .command = L"find", .caption = L"Find", .width = L"9", .height = L"2", .cssClass = L"c"};
    // The Enter key sends the command with the box's current text spliced in through this.value.
    // The handler is script already, so the prefix appears without "javascript:".
    EXPECT_EQ(Cells(ToolbarTextBox(item, {L"it's"})),
              "<td valign=center>\r\n"
              R"(<input type="text" title="Find" name="t" id="t" class="c" style="width:9;height:2;" )"
              R"(onkeypress="if(event.keyCode==13) {go('tb=find&text=' + this.value + '')}" value='it&#39;s'></td>)"
              "\r\n");
    // Here the box gets a form of its own, named after it, and a size of 4 for want of a width.
    // The script command follows the key test unchanged.
    EXPECT_EQ(Cells(ToolbarTextBox({.name = L"t", .command = L"f()", .commandIsScript = true}), BrowserUnidentified),
              Lines(R"(
<td valign=center>
<Form id='Form_t'>
<input type="text" name="t" id="t" size=4 onkeypress=";if(event.which==13) {f()}" ></Form></td>
)"));
    EXPECT_THAT(Cells(ToolbarTextBox(item), BrowserMozilla1), HasSubstr("event.which"));
    EXPECT_THAT(Cells(ToolbarTextBox(item), BrowserSafari1), HasSubstr("event.keyCode"));
    // A text of several lines is expected without the class and the key handler. Its "<" and ">"
    // are encoded, so "</textarea>" in the text cannot close the element.
    EXPECT_EQ(Cells(ToolbarTextBox(item, {L"</textarea>", true})), Lines(R"(
<td valign=center>
<textarea title="Find" name="t" id="t" style="width:9;height:2;" WRAP>&lt;/textarea&gt;</textarea></td>
)"));
}

TEST(Toolbar, SelectLists)
{
    const ToolbarItemSpec item = {
        .name = L"z", .command = L"zoom", .caption = L"Zoom", .width = L"9", .height = L"2", .cssClass = L"c"};
    // The index counts from zero, so 1 selects the second option. The option's text and value are
    // encoded differently: "<" becomes &lt; in the text but stays in the quoted value. Lines drops
    // the first line feed, which puts name on the same line as class.
    EXPECT_EQ(Cells(ToolbarMenu(item, {.options = {{L"<é", L"\"&<"}, {L"b", L"2"}}, .selectedIndex = 1})),
              "<td nowrap width=9 height=2>\r\n<select title=\"Zoom\" class=\"c\" " + Lines(R"x(
name='z' id='z' onchange="go('tb=zoom&index=' + this.selectedIndex + '')" language='javascript'>
<option value="&quot;&amp;<">&lt;&#233;</option>
<option selected value="2">b</option>
</select>
</td>
)x"));

    // Null options give an empty list, not an error.
    const ReturnNull fault("get_Options");
    EXPECT_EQ(Cells(ToolbarMenu({.name = L"z", .commandIsScript = true}, {.scriptPrefix = L"f(", .scriptSuffix = L")"}),
                    BrowserUnidentified),
              Lines(R"x(
<td nowrap width= height=>
<Form id='Form_z'>
<select name='z' id='z' onchange="f(this.value)" language='javascript'>
</select>
</Form></td>
)x"));
}

TEST(Toolbar, FiresTheViewItemEventsAndTheSecondOnlyOnSuccess)
{
    const auto renderer = ToolbarRenderer();
    const auto toolbar = MakeToolbar();
    const EventSink sink(renderer, [&](const Event& event) {
        EXPECT_EQ(ToUtf8(event.Argument(0).bstrVal), "Toolbar");
        EXPECT_EQ(event.Argument(1).punkVal, toolbar.Get());
    });
    Render(renderer, toolbar);
    // Set after one complete render, so that the list of events holds a full pair followed by a
    // lone BeforeRenderViewItem.
    const FailCall fault("get_Items", E_ACCESSDENIED);
    EXPECT_EQ(RenderFailure(renderer, toolbar).code, E_ACCESSDENIED);
    EXPECT_THAT(sink.Events(), ElementsAre(EventId::BeforeRenderViewItem, EventId::AfterRenderViewItem,
                                           EventId::BeforeRenderViewItem));
}

TEST(Toolbar, AFailureNamesEachStepOnItsWay)
{
    const std::string control = "RenderControls > RenderToolbarControl";
    // Each case gives the item, the call that fails and the path of steps expected. The second
    // needs no fault: a literal that claims the kind of a button fails by itself. A failing
    // get_Kind stops the path before a renderer for the kind is chosen, and the menu needs an
    // option for get_Value to be called at all.
    const std::tuple<ToolbarItemPtr, const char*, std::string> cases[] = {
        {nullptr, "get_Top", "RenderToolbarHeader"},
        {ToolbarLiteral(L"no button", {.kind = ToolbarItemKind_Button}), "none", "RenderControls"},
        {ToolbarBreak(), "get_Kind", control},
        {ToolbarBreak(), "get_LineBreak", control + " > RenderSeparatorControl"},
        {ToolbarButton({}), "get_Command", control + " > RenderButtonControl > WriteActionLink"},
        {ToolbarLiteral(L""), "get_Text", control + " > RenderLabelControl"},
        {ToolbarTextBox({}), "get_Text", control + " > RenderTextBoxControl"},
        {ToolbarMenu({}, {.options = {{L"a"}}}), "get_Value", control + " > RenderComboBoxControl"},
    };
    for (const auto& [item, member, steps] : cases) {
        const FailCall fault(member, E_ACCESSDENIED);
        EXPECT_EQ(FailedSteps(ToolbarRenderer(), MakeToolbar({.items = {item}})), steps);
    }
}

TEST(Toolbar, BothCommandPrefixGettersAnswerAndAScriptSetsTheNameOfBoth)
{
    // A property put must pass its value as an argument named DISPID_PROPERTYPUT; a get passes
    // none. A result that is no string comes back as empty text.
    const auto invoke = [](IDispatch& object, DISPID member, WORD flags, VARIANT* argument = nullptr) {
        DISPID named = DISPID_PROPERTYPUT;
        DISPPARAMS parameters{argument, argument ? &named : nullptr, argument ? 1U : 0U, argument ? 1U : 0U};
        Variant result;
        EXPECT_EQ(object.Invoke(member, IID_NULL, 0, flags, &parameters, &result, nullptr, nullptr), S_OK);
        return result.vt == VT_BSTR ? ToUtf8(result.bstrVal) : "";
    };
    // The same prefix is set on both classes, but the first answers without its "js:" and the
    // second keeps it.
    for (const auto& [clsid, answer] :
         {std::pair{CLSID_ToolbarRenderer, "go('"}, {CLSID_MenuToolbarRenderer, "js:go('"}}) {
        const auto renderer = Create<IToolbarRenderer>(clsid);
        ComPtr<ITypeInfo> type;
        CheckHResult(renderer->GetTypeInfo(0, 0, type.Put()));
        Bstr twinName;
        // Member 101 carries the same name as member 3, so a script that asks by name reaches one
        // id for both.
        CheckHResult(type->GetDocumentation(101, twinName.Put(), nullptr, nullptr, nullptr));
        EXPECT_EQ(ToUtf8(twinName), "CommandPrefix");

        DISPID byName = DISPID_UNKNOWN;
        CheckHResult(renderer->GetIDsOfNames(IID_NULL, twinName.Address(), 1, 0, &byName));
        Variant prefix;
        prefix.vt = VT_BSTR;
        // Detach gives up ownership, so the temporary Bstr does not free the string that the
        // variant now holds.
        prefix.bstrVal = Bstr(L"js:go('").Detach();
        invoke(*renderer, byName, DISPATCH_PROPERTYPUT, &prefix);
        // Script engines often ask for a property with both flags, as they cannot tell it from a
        // method call.
        EXPECT_EQ(invoke(*renderer, byName, DISPATCH_PROPERTYGET | DISPATCH_METHOD), answer);
        EXPECT_EQ(invoke(*renderer, 3, DISPATCH_PROPERTYGET), answer);
        EXPECT_EQ(invoke(*renderer, 101, DISPATCH_PROPERTYGET), answer);
        EXPECT_EQ(ToUtf8(Get(renderer, &IToolbarRenderer::get_ToolbarCommandPrefix)), answer);
        EXPECT_EQ(ToUtf8(Get(renderer, &IToolbarRenderer::get_CommandPrefix)), answer);
    }
}

TEST(Toolbar, RefusesWhatIsNoToolbar)
{
    EXPECT_EQ(RenderFailure(ToolbarRenderer(), nullptr).code, E_POINTER);
    EXPECT_EQ(RenderFailure(ToolbarRenderer(), MakeGroupTree()).code, E_NOINTERFACE);
    const auto toolbar = MakeToolbar();
    // A null interface from QueryInterface ends in E_FAIL without a description, not in
    // E_NOINTERFACE.
    const ReturnNull fault("QueryInterface");
    EXPECT_EQ(RenderFailure(ToolbarRenderer(), toolbar), (Failure{E_FAIL, ""}));
}

} // namespace
} // namespace folvane::test
