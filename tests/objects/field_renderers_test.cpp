/*
 * Compares the markup of fields and numbers across the outputs: current HTML, HTML 3.2, an
 * unidentified browser, compact HTML, smart tags and WML. Specs describe the objects, ObjectBench
 * renders them, and ContentOf or WmlOf returns the text to compare. The number tests add side
 * texts around the value, and the last test makes interfaces or calls fail to separate what a
 * renderer does without from what it raises.
 */
#include "content_of.h"
#include "objects/fields/side_texts.h"
#include "support/event_sink.h"

namespace folvane::test {
namespace {

// In the order outer left, inner left, inner right, outer right. A second string is the template
// to which the text is padded, so "$" in " $" gets one space before it and "CR" in "CR " one
// after.
const NumberSpec kAllSides = {{L"$", L" $"}, {L"(", L"( "}, {L")"}, {L"CR", L"CR "}};

TEST(Field, IsABlockForEachLine)
{
    // The empty second line keeps its block. Spaces become &nbsp;, and the "&" of "R&D" stays bare
    // while "<" and ">" are encoded.
    EXPECT_EQ(ContentOf(Field({.lines = {L"R&D <b>", L""}, .align = ReportHorizontalAlignment_Center})),
              R"(<div align="center" style="position:relative;"><span class="fc0-0">R&D&nbsp;&lt;b&gt;</span></div>)"
              R"(<div align="center" style="position:relative;"><span class="fc0-0"></span></div>)");
}

TEST(Field, PassesMarkupThroughOnlyWhereTheHostSaysSo)
{
    const auto field = Field({.text = L"<b>a b</b>"});
    for (const BenchOptions& options : {BenchOptions(), kUnidentified, kSmartTag}) {
        ObjectBench bench(options);
        // Switching the encoding off works for the role Page, whatever the browser; a smart tag
        // encodes the text all the same.
        bench.Core().Content().encodeHTMLForFields = false;
        EXPECT_THAT(bench.Render(field),
                    HasSubstr(options.role == ContentRole::Page ? "<b>a b</b>" : "&lt;b&gt;a&nbsp;b&lt;/b&gt;"));
    }
}

TEST(Field, FiresTheDetailEventsOnlyAroundLines)
{
    using enum EventId;
    ObjectBench bench;
    const EventSink sink(bench.Renderer());
    // Without lines the content is a single space, and no detail event fires.
    EXPECT_EQ(ContentOf(bench, Field()), " ");
    // Two lines still share one pair of detail events.
    bench.Render(Field({.lines = {L"a", L"b"}}));
    EXPECT_THAT(sink.Events(),
                ElementsAre(BeforeRenderObject, BeforeRenderObjectTag, AfterRenderObject, BeforeRenderObject,
                            BeforeRenderObjectTag, BeforeRenderDetailTag, AfterRenderDetailTag, AfterRenderObject));
}

TEST(Field, WithItsOwnClassSaysWhatIsOverriddenInAFontElement)
{
    ObjectSpec field = {
        .text = L"a", .font = {.color = RGB(255, 0, 0)}, .align = ReportHorizontalAlignment_Right, .cssClass = L"own"};
    // Colour and alignment differ from the defaults here but are not marked as overridden, so the
    // class alone speaks for them.
    EXPECT_EQ(ContentOf(Field(field)), R"(<div style="position:relative;"><span class="own">a</span></div>)");

    // Once marked, the colour moves to a font element, the class is left empty and the alignment
    // is written. RGB(255, 0, 0) keeps red in its low byte, yet must come out as #ff0000.
    field.font.overridden = {tvOverriddenPropertyColor};
    field.overridden = {tvOverriddenPropertyHorizontalAlignment};
    EXPECT_EQ(ContentOf(Field(field)), R"(<div align="right" style="position:relative;"><span class="">)"
                                       R"(<font color="#ff0000">a</font></span></div>)");
}

TEST(Field, InHtml32IsATableWithFontElements)
{
    EXPECT_EQ(ContentOf(Field({.text = L"a", .font = {.bold = true}}), {.schema = TavirelHtmlOutputSchema_Html32}),
              R"(<table cellpadding="0" cellspacing="0" border="0" width="100%"><tr><td><span>)"
              R"(<font face="Arial" color="#000000" size="2"><b>a</b></font></span></td></tr></table>)");
}

TEST(Field, ForAnUnidentifiedBrowserNeedsATableUnlessItIsOneLineOnTheLeft)
{
    EXPECT_EQ(ContentOf(Field({.text = L"a"}), kUnidentified), R"(<span class="fc0-0">a</span>)");
    // Two lines are enough to need the table; the number below needs it for its right alignment
    // alone. Its side texts stand there without their padding.
    EXPECT_EQ(ContentOf(Field({.at = {.width = 1515}, .lines = {L"a", L"b"}, .border = {.top = ReportLineStyle_Dot}}),
                        kUnidentified),
              R"(<table width="96px" cellpadding="0" cellspacing="0"><tr><td><span class="fc0-0">a</span></td></tr>)"
              R"(<tr><td><span class="fc0-0">b</span></td></tr></table>)");
    EXPECT_EQ(ContentOf(Number({.text = L"5"}, kAllSides), kUnidentified),
              R"(<table width="100px" border="0" cellpadding="0" cellspacing="0">)"
              R"-(<tr><td align="right"><span class="fc0-0">$(5)CR</span></td></tr></table>)-");
}

TEST(Field, OnSmallDevicesAndInSmartTagsIsAParagraphForEachLine)
{
    const auto number = Number({.lines = {L"5", L"é & \"<"}, .font = {.bold = true}, .hyperlink = L"x?a&$"}, kAllSides);
    // In WML a "$" starts a variable, so it is doubled in the text and in the address: "x?a&$"
    // becomes "x?a&amp;$$". The side texts go with the first line alone.
    EXPECT_EQ(WmlOf(number), R"-(<b><a href="x?a&amp;$$">$$(5)CR</a></b><br/>)-"
                             R"(<b><a href="x?a&amp;$$">&#233;&nbsp;&amp;&nbsp;&quot;&lt;</a></b><br/>)"
                             "\r\n");
    EXPECT_THAT(ContentOf(number, kCompactHtml),
                StartsWith(R"(<p align="right"><a href="x?a&amp;$"><font color="#000000"><b>)"
                           R"-($(5)CR</b></font></a></p><p align="right">)-"));
    // A smart tag puts the font into a style and leaves the hyperlink out.
    EXPECT_THAT(ContentOf(number, kSmartTag),
                StartsWith(R"(<p align="right" style="font-size:9pt;color:#000000;font-family:Arial;)"
                           R"-(font-weight:bold;">$(5)CR</p><p )-"));
}

TEST(Field, InCompactHtmlLeavesNoFontToWhatFollows)
{
    for (const ObjectSpec& field :
         {ObjectSpec{.lines = {L"a", L"b"}, .font = {.bold = true}}, {.lines = {L"a", L"b"}, .cssClass = L"own"}})
        EXPECT_EQ(ContentOf(Field(field), kCompactHtml), "<p>a</p><p>b</p>");
}

TEST(Number, KeepsOuterTextsAtTheEdgesOfItsFirstLine)
{
    // Repeated in each cell, since one link cannot span several cells of a table.
    const std::string link = R"(<a href="u" class="fc0-0" target="_self">)";
    // Outer texts take the edge cells, and inner ones stay beside the value in the wide middle
    // cell. The second line has no side texts and becomes an ordinary block.
    EXPECT_EQ(ContentOf(Number({.lines = {L"5", L"6"}, .hyperlink = L"u"}, kAllSides)),
              R"(<div align="right" style="position:relative;"><table class="fc0-0" cellpadding="0" cellspacing="0">)"
              R"(<tr><td align="left" nowrap="">)" +
                  link + R"(&nbsp;$</a></td><td width="100%" align="right" nowrap="">)" + link +
                  R"-((&nbsp;5)</a></td><td align="right" nowrap="">)-" + link +
                  R"(CR&nbsp;</a></td></tr></table></div><div align="right" style="position:relative;">)" + link +
                  R"(<span class="fc0-0">6</span></a></div>)");

    EXPECT_THAT(ContentOf(Number({.text = L"5"}, {.outerLeft = {L"<"}})),
                EndsWith(R"(>&lt;</td><td width="100%" align="right" nowrap="">5</td></tr></table></div>)"));
    // With inner texts alone no table is needed, and the sign joins the value.
    EXPECT_THAT(ContentOf(Number({.text = L"5"}, {.innerLeft = {L"-"}})),
                EndsWith(R"(relative;"><span class="fc0-0">-5</span></div>)"));
}

TEST(Number, PadsASideTextToItsTemplate)
{
    // A template no longer than the text changes nothing, as "x" for "$". A longer one adds a
    // space for each character that the text does not cover: "  $" puts two before it, "$$$" two
    // after. In "xy" the "$" is not found, so both characters count and two spaces follow.
    const std::tuple<const wchar_t*, const wchar_t*, const char*> cases[] = {
        {L"$", L"$$$", "$&nbsp;&nbsp;"}, {L"$", L"  $", "&nbsp;&nbsp;$"}, {L"$", L"xy", "$&nbsp;&nbsp;"},
        {L"", L")", "&nbsp;"},           {L"abc", L"ab", "abc"},          {L"$", L"x", "$"},
    };
    for (const auto& [text, pattern, expected] : cases) {
        WideStringBuilder padded;
        PadSideText(text, pattern, padded);
        EXPECT_EQ(ToUtf8(padded), expected);
    }
}

TEST(Field, SkipsWhatIsMissingAndRaisesWhatFails)
{
    const auto number = Number({.text = L"5"}, kAllSides);
    // A refused interface costs just what it would have supplied: without the numeric one the
    // value is still written, but its side texts are gone.
    for (const auto& [iid, expected] : {
             std::pair{IID_IFieldObject, ""},
             {IID_IFieldObjectText, " "},
             {IID_INumericFieldObject,
              R"(<div align="right" style="position:relative;"><span class="fc0-0">5</span></div>)"},
         }) {
        const RefuseInterface refusal(iid);
        EXPECT_EQ(ContentOf(number), expected);
    }
    // An error from a call is never taken for a missing value in these outputs.
    for (const BenchOptions& options : {BenchOptions(), kUnidentified, kCompactHtml}) {
        for (const char* member : {"get_TextLines", "get_FontColor", "get_OuterRightText", "get_InnerLeftText"}) {
            const FailCall failure(member);
            EXPECT_THROW(RenderObject(number, options), _com_error) << member;
        }
    }
}

} // namespace
} // namespace folvane::test
