#include "content_of.h"
#include "support/event_sink.h"

namespace folvane::test {
namespace {

const FontSpec kBold = {.bold = true};
const RunSpec kTab = {.isTab = true};
const std::string kParagraph = R"(<div style="position:relative;padding-top:1px;padding-left:1px;line-height:1.00;">)";
const std::string kLine = R"(<div style="position:relative;">)";
const std::string kTabText = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";

std::string Span(int font, const std::string& content)
{
    return "<span class=\"fc0-" + std::to_string(font) + "\">" + content + "</span>";
}

std::string Anchor(const std::string& url, int font, const std::string& content)
{
    return "<a href=\"" + url + "\" class=\"fc0-" + std::to_string(font) + "\" target=\"_self\">" + content + "</a>";
}

ParagraphSpec ParagraphOf(std::initializer_list<const wchar_t*> lines)
{
    ParagraphSpec paragraph;
    for (const wchar_t* line : lines)
        paragraph.lines.push_back(LineOfRuns({{.text = line}}));
    return paragraph;
}

ObjectPtr OneLine(TextLineSpec line, ObjectSpec object = {}, bool reverse = false)
{
    return Text(std::move(object), {.paragraphs = {{.reverseRunOrder = reverse, .lines = {std::move(line)}}}});
}

std::string InOneLine(const std::string& content)
{
    return kParagraph + kLine + content + "</div></div>";
}

TEST(Text, ShowsOnlyTheLinesOfThisPage)
{
    const auto text = Text({}, {.firstLine = 4,
                                .lastLine = 5,
                                .paragraphs = {ParagraphOf({L"1"}), ParagraphOf({L"2", L"3"}),
                                               ParagraphOf({L"4", L"5", L"6"}), ParagraphOf({L"7"})}});
    EXPECT_EQ(ContentOf(text), kParagraph + "</div>" + kParagraph + kLine + Span(0, "4") + "</div>" + kLine +
                                   Span(0, "5") + "</div></div>");
    EXPECT_EQ(ContentOf(text, kCompactHtml), "<p>4</p><p>5</p>");
    EXPECT_EQ(ContentOf(Text({.text = L"a"}, {.firstLine = LONG_MIN, .lastLine = LONG_MAX})), InOneLine(Span(0, "a")));
}

TEST(Text, IndentsAndAlignsItsParagraphs)
{
    ParagraphSpec paragraph = ParagraphOf({L"a", L"b"});
    paragraph.align = ReportHorizontalAlignment_Default;
    paragraph.format = {.firstLineIndent = -360, .leftIndent = 360};
    EXPECT_EQ(ContentOf(Text({.align = ReportHorizontalAlignment_Right}, {.paragraphs = {paragraph}})),
              R"(<div align="left" style="position:relative;padding-top:1px;padding-left:1px;line-height:1.00;">)" +
                  kLine + Span(0, "a") + R"(</div><div style="position:relative;padding-left:24px;">)" + Span(0, "b") +
                  "</div></div>");
    EXPECT_THAT(ContentOf(Text({.align = ReportHorizontalAlignment_Left}, {.paragraphs = {paragraph}})),
                StartsWith(kParagraph));
}

TEST(Text, SpacesItsLines)
{
    const std::tuple<LineSpacingKind, double, std::string> cases[] = {
        {LineSpacingKind_Multiple, 98304, "1.50"}, {LineSpacingKind_Multiple, 16384, "1.00"},
        {LineSpacingKind_Multiple, NAN, "1.00"},   {LineSpacingKind_Multiple, 1e300, "2147483647."},
        {LineSpacingKind_Exact, 240.9, "16px"},    {LineSpacingKind(2), 98304, "0.00"},
    };
    for (const auto& [kind, spacing, expected] : cases) {
        const ParagraphSpec paragraph = {.format = {{.spacingKind = kind, .spacing = spacing}}};
        EXPECT_THAT(ContentOf(Text({}, {.lastLine = 1, .paragraphs = {paragraph}})),
                    HasSubstr("line-height:" + expected));
    }
}

TEST(Text, TellsSinksWhetherItIsOneParagraph)
{
    ObjectBench bench;
    std::vector<VARIANT_BOOL> answers;
    const EventSink sink(bench.Renderer(), [&](const Event& event) {
        if (const auto detail = event.Context<IRenderDetailTagEventProperties>())
            answers.push_back(Get(detail, &IRenderDetailTagEventProperties::get_CanSupportAdornment));
    });
    EXPECT_EQ(ContentOf(bench, Text()), "");
    bench.Render(Text({.lines = {L"a", L"b"}}));
    bench.Render(Text({}, {.paragraphs = {ParagraphOf({L"a"}), ParagraphOf({L"b"})}}));
    EXPECT_THAT(answers, ElementsAre(VARIANT_TRUE, VARIANT_TRUE, VARIANT_FALSE, VARIANT_FALSE));
}

TEST(TextRuns, FollowTheirTabsInDisplayOrder)
{
    const TextLineSpec line = {.elements = {{.runs = {kTab, {L"a"}, {L"b"}, {L"c"}}, .order = {2, 0, 1}}}};
    EXPECT_EQ(ContentOf(OneLine(line)), InOneLine(Span(0, kTabText) + Span(0, "cab")));
    EXPECT_EQ(ContentOf(OneLine(line, {}, true)), InOneLine(Span(0, kTabText) + Span(0, "bac")));

    const ElementSpec damaged = {.runs = {{L"a"}, {L"b"}}, .order = {1, -1, 2, 9, 0}, .runCount = 5};
    EXPECT_EQ(ContentOf(OneLine({.elements = {damaged}})), InOneLine(Span(0, "b") + Span(0, "a")));
}

TEST(TextRuns, AreNotLookedUpBehindTheEndOfTheirOrder)
{
    const TextLineSpec line = {.elements = {{.runs = {{L"a"}, {L"b"}, {L"c"}}, .order = {2, 0}, .runCount = LONG_MAX}}};
    EXPECT_EQ(ContentOf(OneLine(line)), InOneLine(Span(0, "ca")));
    EXPECT_EQ(ContentOf(OneLine(line, {}, true)), InOneLine(Span(0, "ac")));
}

TEST(TextRuns, ShareASpanWhileTheirFontsAreEqual)
{
    EXPECT_EQ(ContentOf(OneLine(LineOfRuns(
                  {{L"a", kBold}, {L"b", kBold}, {.text = L"c", .withoutFont = true}, {L"d", kBold}, {L"e"}}))),
              InOneLine(Span(0, "ab") + "c" + Span(0, "d") + Span(1, "e")));
}

TEST(TextRuns, EachStandInTheirOwnLinkAndASpanOfTheirFont)
{
    const TextLineSpec line = LineOfRuns({kTab, {.text = L"a", .hyperlink = L"x"}, {L"b"}, {L"c", {}, L"y"}, {L"d"}});
    EXPECT_EQ(ContentOf(OneLine(line)),
              InOneLine(Span(0, kTabText) + Anchor("x", 0, Span(0, "a")) + Span(0, "b" + Anchor("y", 0, "c") + "d")));

    std::string linked = Span(0, kTabText);
    for (const char* run : {"a", "b", "c", "d"})
        linked += Anchor("u", 0, Span(0, run));
    EXPECT_EQ(ContentOf(OneLine(line, {.hyperlink = L"u"})), InOneLine(linked));
}

TEST(TextRuns, BorrowAFontWhereTheyHaveNone)
{
    const RunSpec bare = {.text = L"c", .hyperlink = L"x", .withoutFont = true};
    const TextLineSpec line = {
        .elements = {{.runs = {{L"a"}, {L"b", kBold}}}, {.runs = {kTab}}, {.runs = {bare}}, {.runs = {{L""}}}}};
    // Reversed, the line starts with the bold run. The lone tab takes the font of the span before it.
    EXPECT_EQ(ContentOf(OneLine(line, {}, true)),
              InOneLine(Span(1, "b") + Span(0, "a") + Span(0, "&nbsp;") + Anchor("x", 1, "c") + Span(1, "&nbsp;")));
    EXPECT_EQ(ContentOf(OneLine({})), InOneLine("<span>&nbsp;</span>"));
}

TEST(TextRuns, OfALineWithoutElementsHaveASpanEachAndAreNeverMarkup)
{
    ObjectBench bench;
    bench.Core().Content().encodeHTMLForText = false;
    EXPECT_EQ(ContentOf(bench, OneLine({.runs = {kTab, {L"<b>"}, {L"c", kBold, L"x"}}})),
              InOneLine(Span(0, kTabText) + Span(0, "&lt;b&gt;") + Anchor("x", 0, Span(1, "c"))));
    EXPECT_EQ(ContentOf(bench, Text({.text = L"<b>a b</b>"})), InOneLine(Span(0, "<b>a b</b>")));
    EXPECT_EQ(ContentOf(Text({.text = L"R&D <b>"})), InOneLine(Span(0, "R&D&nbsp;&lt;b&gt;")));
}

TEST(Text, ForAnUnidentifiedBrowserIsATableForEachParagraph)
{
    ParagraphSpec centered = ParagraphOf({L"b", L"c"});
    centered.align = ReportHorizontalAlignment_Center;
    const std::string table = R"(<table width="187px" border="0" cellpadding="0" cellspacing="0">)";
    EXPECT_EQ(ContentOf(TextWithFields({.at = {.width = 2880}, .border = {.bottom = ReportLineStyle_Single}},
                                       {.lastLine = 2, .paragraphs = {ParagraphOf({L"a"}), centered}}),
                        kUnidentified),
              table + R"(<td align="left">)" + Span(0, "a") + "</td></table>" + table + R"(<tr><td align="center">)" +
                  Span(0, "b") + "</td></tr></table>");
}

TEST(Text, OnSmallDevicesAndInSmartTagsIsFullyEncodedAndHasOnlyTheObjectsLink)
{
    const std::vector<RunSpec> runs = {kTab, {L"R&D $", kBold, L"ignored"}, {.text = L"<", .withoutFont = true}};
    const std::string tab = "&nbsp;&nbsp;&nbsp;&nbsp;";
    for (const TextLineSpec& line : {LineOfRuns(runs), TextLineSpec{.runs = runs}}) {
        EXPECT_EQ(WmlOf(OneLine(line)), tab + "<b>R&amp;D&nbsp;$$</b>&lt;<br/>\r\n");
        const auto linked = OneLine(line, {.cssClass = L"own", .hyperlink = L"u"});
        EXPECT_EQ(WmlOf(linked), tab + "<a href=\"u\">R&amp;D&nbsp;$$</a><a href=\"u\">&lt;</a><br/>\r\n");
        EXPECT_EQ(ContentOf(linked, kCompactHtml),
                  "<p>" + tab + R"(<a class="own" href="u">R&amp;D&nbsp;$</a><a href="u">&lt;</a></p>)");
        EXPECT_EQ(ContentOf(linked, kSmartTag),
                  "<p>" + tab + R"(<span class="own">R&amp;D&nbsp;$</span><span>&lt;</span></p>)");
    }
}

TEST(Text, SkipsWhatIsMissing)
{
    const auto text = Text({}, {.paragraphs = {{.lines = {LineOfRuns({{L"lost"}})}}}});
    for (const BenchOptions& options : {BenchOptions(), kUnidentified, kCompactHtml}) {
        for (const char* member :
             {"get_Paragraphs", "get_Item", "get_Lines", "get_Elements", "get_Runs", "get_RunOrder"}) {
            const ReturnNull missing(member);
            EXPECT_THAT(RenderObject(text, options), Not(HasSubstr("lost"))) << member;
        }
        for (const IID& iid : {IID_ITextObject, IID_ITextLineItem, IID_ITextParagraphElement, IID_ITextElementItem}) {
            const RefuseInterface refusal(iid);
            EXPECT_THAT(RenderObject(text, options), Not(HasSubstr("lost")));
        }
        EXPECT_EQ(ContentOf(Text({.text = L"a", .kind = ReportObjectKind_TextWithFields}), options), "");
    }
}

TEST(Text, RaisesWhatFails)
{
    const auto text = Text({.text = L"a"});
    for (const BenchOptions& options : {BenchOptions{.hasStyleSheet = false}, kCompactHtml}) {
        for (const char* member : {"get_Paragraphs", "get_Format", "get_Elements", "get_Runs", "get_RunOrder"}) {
            const FailCall failure(member);
            EXPECT_THROW(RenderObject(text, options), _com_error) << member;
        }
    }
    const FailCall failure("get_Lines");
    EXPECT_THROW(RenderObject(text, kCompactHtml), _com_error);
    EXPECT_EQ(ContentOf(text), kParagraph + "</div>");
}

} // namespace
} // namespace folvane::test
