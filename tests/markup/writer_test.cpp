/*
 * Runs the markup writers through small scripts of calls and compares the text they produce,
 * character by character. Attributes and styles added to a writer wait until the next rendered
 * tag, and the output schema decides which of them survive and in what form: style sheet text,
 * HTML 3.2 attributes and font tags, or WML font tags. Most tests go through Written, which sets
 * up a Markup for one schema, hands it to a lambda and returns the text. The rest cover what the
 * writers rest on: unit conversion, key lookup, font size mapping, text buffering, indentation and
 * the client's device info.
 */
#include "markup/string_writer.h"
#include "support/support.h"

#include "markup/css_values.h"
#include "markup/markup.h"
#include "markup/text_writer.h"
#include "markup/writer_keys.h"

#include <functional>

namespace folvane::test {
namespace {

constexpr auto kHtml32 = TavirelHtmlOutputSchema_Html32;
constexpr auto kHtml40 = TavirelHtmlOutputSchema_Html40;
constexpr auto kCHtml = TavirelHtmlOutputSchema_cHtml;
constexpr auto kWml = TavirelHtmlOutputSchema_Wml;

// Gives each call its own Markup, so no waiting attribute, font or zoom carries over from one
// schema to the next. The results of calls inside the lambda are not checked here; a refused call
// shows up as missing text in the comparison.
std::string Written(TavirelHtmlOutputSchema schema, const std::function<void(Markup&)>& write)
{
    Markup out(schema, L" ");
    write(out);
    return TextOf(out.Writer());
}

// Plays one script against five schemas. HTML 4.0 and the smart tag schema keep position, size and
// colour as a style; HTML 3.2 keeps the colour as bgcolor on a td and drops the position; cHTML
// and WML drop both.
TEST(Writer, GivesOneObjectTheFormOfEachSchema)
{
    const auto write = [](Markup& out) {
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Title, L"a<é");
        out.WriteTwipsPosition(1440, 720);
        out.WriteTwipsSize(1440, 720);
        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_BackgroundColor, L"#ff0000");
        out.RenderElement(TavirelHtmlTextWriterTag_REPORT_OBJECT, [&] {
            // 180 twips are 9 points, but a font size is written one point smaller, hence 8pt.
            // That size becomes font size 1 in HTML 3.2 and small in WML, and cHTML drops it while
            // still writing the bold.
            out.WriteStyleInPoints(TavirelHtmlTextWriterStyle_FontSize, 180);
            out.AddStyleAttribute(TavirelHtmlTextWriterStyle_FontWeight, L"Bold");
            // Only the WML output turns this into an anchor; the others write the bare text. WML
            // reads a dollar sign as the start of a variable, so it must come out doubled there,
            // both in the text and in the address.
            out.RenderElement(TavirelHtmlTextWriterTag_PARAGRAPH, [&] { out.RenderLinkText(L"$5", L"u?a&b=$"); });
        });
        out.WriteLine();
    };
    const char* const html40 = R"(<div title="a&lt;&#233;" style="top:96px;left:48px;width:96px;height:48px;)"
                               R"(background-color:#ff0000;"><p style="font-size:8pt;font-weight:Bold;">$5</p></div>)"
                               "\r\n";
    EXPECT_EQ(Written(kHtml40, write), html40);
    EXPECT_EQ(Written(TavirelHtmlOutputSchema_TVSmartTag, write), html40);
    EXPECT_EQ(Written(kHtml32, write),
              R"(<td title="a&lt;&#233;" bgcolor="#ff0000"><p><font size="1"><b>$5</b></font></p></td>)"
              "\r\n");
    EXPECT_EQ(Written(kCHtml, write), "<p title=\"a&lt;&#233;\"><p><b>$5</b></p></p>\r\n");
    EXPECT_EQ(Written(kWml, write), R"(<small><b><small><b><small><b><a href="u?a&amp;b=$$">$$5</a>)"
                                    "</b></small></b></small></b><br/></small>\r\n");
}

// AddAttribute stores for the next rendered tag, while the Write calls go straight to the text.
// The id and border added before x must therefore skip x and appear on the shape that is rendered
// later.
TEST(Writer, KeepsWaitingAttributesApartFromWhatIsWrittenAtOnce)
{
    EXPECT_EQ(Written(kHtml40,
                      [](Markup& out) {
                          out.AddAttribute(TavirelHtmlTextWriterAttribute_Id, L"a<b");
                          // A null value still yields the attribute, with an empty text:
                          // border="".
                          out.AddAttribute(TavirelHtmlTextWriterAttribute_TAVIREL_BORDER, nullptr);
                          out.WriteBeginTag(L"x");
                          out.WriteAttribute(L"n", L"<");
                          out.WriteChar(L'>');
                          // 240 twips are 12 points, written as 11pt by the same one-point
                          // reduction that WriteStyleInPoints applies to font sizes.
                          out.WriteFontSizeStyle(L"font-size", 240);
                          out.WriteEndTag(L"x");
                          out.RenderBeginTag(TavirelHtmlTextWriterTag_SMARTTAG_SHAPE);
                          out.RenderBeginTag(TavirelHtmlTextWriterTag_CONTAINER_OBJECT);
                          out.RenderEmptyElement(TavirelHtmlTextWriterTag_Img);
                          out.RenderEmptyElement(TavirelHtmlTextWriterTag_Br);
                          // End tags take no name: the writer closes the innermost open element
                          // first, here the div and then the shape. The img gets no end tag,
                          // whereas Br is closed like any other element.
                          out.RenderEndTag();
                          out.RenderEndTag();
                      }),
              R"(<x n="<">font-size:11pt;</x><v:shape id="a<b" border=""><div></div><img><br></br></v:shape>)");
}

TEST(Writer, ConvertsTwips)
{
    // Pixels are twips / 1440 * resolution * zoom: 1440 twips at 120 dpi and zoom 0.5 give 60px.
    // Rounding is not plainly to the nearest: 36 twips are 2.4 pixels and give 2, but 37 twips are
    // 2.47 and give 3. Points are twips / 20 and ignore the resolution. A font size is cut to
    // whole points and then lowered by one, so 0 twips become -1pt. A resolution of 0 counts as
    // 96, a NaN zoom yields zero, and a result too large for an int stops at the limit instead of
    // wrapping.
    const struct {
        int twips;
        double zoom;
        int resolution;
        const char* expected;
    } cases[] = {
        {36, 1, 96, "top:2px;height:1.80pt;font-size:0pt;"},
        {37, 1, 96, "top:3px;height:1.85pt;font-size:0pt;"},
        {-14, 1, 96, "top:-1px;height:-0.70pt;font-size:-1pt;"},
        {0, 1, 96, "top:0px;height:0.00pt;font-size:-1pt;"},
        {1440, 0.5, 120, "top:60px;height:36.00pt;font-size:35pt;"},
        {1440, 1, 0, "top:96px;height:72.00pt;font-size:71pt;"},
        {1440, NAN, 96, "top:0px;height:0.00pt;font-size:-1pt;"},
        {INT_MIN, INFINITY, INT_MAX, "top:-2147483647px;height:-107374182.34pt;font-size:-107374183pt;"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT(Written(kHtml40,
                            [&](Markup& out) {
                                out.Port().put_ZoomFactor(row.zoom);
                                out.Port().put_HorizontalResolution(row.resolution);
                                out.WriteStyleInPixels(TavirelHtmlTextWriterStyle_TOP, row.twips);
                                out.WriteStyleInPoints(TavirelHtmlTextWriterStyle_Height, row.twips);
                                out.WriteStyleInPoints(TavirelHtmlTextWriterStyle_FontSize, row.twips);
                                // Styles wait like attributes do, so a tag has to be rendered
                                // before they reach the text.
                                out.RenderBeginTag(TavirelHtmlTextWriterTag_P);
                            }),
                    HasSubstr(row.expected));
    }
    EXPECT_EQ(Written(kHtml40,
                      [](Markup& out) {
                          out.WriteCoordsInPixels(15, 30, 45, 60);
                          out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_TAVIREL_WIDTH, 150);
                          // The arguments run top, left, bottom, right, but CSS wants top, right,
                          // bottom, left. 15, 30, 45 and 60 twips are 1, 2, 3 and 4 pixels, so the
                          // rectangle reads 1, 4, 3, 2.
                          out.WriteTwipsClipRect(15, 30, 45, 60);
                          out.RenderBeginTag(TavirelHtmlTextWriterTag_Area);
                      }),
              R"html(<area coords="1,2,3,4" width="10px" style="clip:rect(1px,4px,3px,2px);">)html");
}

// Works on a bare writer, without the setup that Markup does. Before its first tag it refuses a
// style in points and has no text to give; from that tag on its schema and tab string are fixed
// until Reset.
TEST(Writer, IsSetUpOnlyBeforeItsFirstWriteAndKeepsItsTextThroughAReset)
{
    const auto writer = Create<ITavirelHTMLTextWriter>(CLSID_TavirelHTMLTextWriter);
    Bstr text;
    EXPECT_EQ(writer->WriteStyleInPoints(TavirelHtmlTextWriterStyle_TEXT_INDENT, 20), E_UNEXPECTED);
    EXPECT_EQ(writer->ToString(text.Put()), E_UNEXPECTED);

    writer->RenderBeginTag(TavirelHtmlTextWriterTag_Tr);
    EXPECT_EQ(writer->put_OutputSchema(kHtml32), E_UNEXPECTED);
    EXPECT_EQ(writer->put_TabString(nullptr), E_UNEXPECTED);
    // Reset reopens the setup but keeps the text. The result shows both schemas side by side: a
    // plain tr from before, then the HTML 3.2 tr with its valign.
    writer->Reset();
    EXPECT_EQ(writer->put_OutputSchema(kHtml32), S_OK);
    writer->RenderBeginTag(TavirelHtmlTextWriterTag_Tr);
    EXPECT_EQ(TextOf(*writer), R"(<tr><tr valign="top">)");
}

// Two kinds of bad key are told apart. One outside the standard range that belongs to no extended
// range is an error, while an unknown number in the extended range is accepted and dropped.
TEST(Writer, RefusesUnknownStandardKeysAndSchemasAndIgnoresUnknownExtendedKeys)
{
    for (const auto schema : {kHtml32, kHtml40, kCHtml, kWml}) {
        const Markup out(schema, L"");
        ITavirelHTMLTextWriter& writer = out.Writer();
        EXPECT_EQ(writer.RenderBeginTag(TagKey(99)), E_INVALIDARG);
        EXPECT_EQ(writer.AddAttribute(AttributeKey(43), nullptr), E_INVALIDARG);
        EXPECT_EQ(writer.WriteStyleInPixels(StyleKey(20), 0), E_INVALIDARG);
        EXPECT_EQ(writer.AddStyleAttribute(StyleKey(-1), nullptr), E_INVALIDARG);
        EXPECT_EQ(writer.AddAttribute(AttributeKey(536), nullptr), S_OK);
        EXPECT_EQ(writer.AddStyleAttribute(StyleKey(524), nullptr), S_OK);
        EXPECT_EQ(writer.RenderBeginTag(TagKey(505)), S_OK);
        writer.RenderBeginTag(TavirelHtmlTextWriterTag_P);
        // The bare p shows that neither the refused nor the ignored keys left an attribute, a
        // style or a tag waiting.
        EXPECT_EQ(TextOf(writer), "<p>");
    }
    // An unknown schema can be set and read back; it is the first write that fails.
    const Markup unknown(TavirelHtmlOutputSchema(7), L"");
    EXPECT_EQ(Get(unknown.Writer(), &ITavirelHTMLTextWriter::get_OutputSchema), 7);
    EXPECT_EQ(unknown.Writer().WriteLine(), E_FAIL);
}

TEST(WriterPort, BoundsTheZoomBySchemaAndConvertsWithoutIt)
{
    // Each entry holds the schema, the zoom put and the zoom kept. HTML 4.0 keeps 0.1 to 5, HTML
    // 3.2 has a lower bound of 0.5, and WML takes 0.05 as it is.
    const std::tuple<TavirelHtmlOutputSchema, double, double> zooms[] = {
        {kHtml40, 7, 5}, {kHtml40, 0.05, 0.1}, {kHtml32, 0.05, 0.5}, {kWml, 0.05, 0.05}};
    for (const auto& [schema, wanted, stored] : zooms) {
        const Markup out(schema, L"");
        out.Port().put_ZoomFactor(wanted);
        EXPECT_EQ(Get(out.Port(), &ITavirelHTMLTextWriterPort::get_ZoomFactor), stored);
        // Whatever zoom is stored, the direct conversion gives 96 pixels for an inch. Only the
        // written styles are zoomed.
        EXPECT_EQ(out.TwipsToPixels(1440), 96);
    }

    const Markup out(kHtml40, L"");
    // One pixel at 96 dpi is 15 twips, and a negative coordinate becomes 0 instead of -225.
    int x = 1, y = -15;
    EXPECT_EQ(out.Port().PixelPointToTwipPoint(&x, nullptr), E_INVALIDARG);
    EXPECT_EQ(out.Port().PixelPointToTwipPoint(&x, &y), S_OK);
    EXPECT_EQ(std::pair(x, y), std::pair(15, 0));
    // Here a resolution of 0 is not replaced by 96 as it is for written styles: one direction
    // fails and the other returns 0.
    out.Port().put_HorizontalResolution(0);
    EXPECT_EQ(out.Port().PixelsToTwips(&x), E_INVALIDARG);
    EXPECT_EQ(out.TwipsToPixels(1440), 0);

    // The horizontal resolution serves for both directions, so the vertical one follows it and
    // cannot be put by itself.
    out.Port().put_HorizontalResolution(120);
    EXPECT_EQ(Get(out.Port(), &ITavirelHTMLTextWriterPort::get_VerticalResolution), 120);
    EXPECT_EQ(out.Port().put_VerticalResolution(96), E_NOTIMPL);
    int top = 1440, left = 15, bottom = 12, right = -15;
    EXPECT_EQ(out.Port().TwipRectToPixelRect(&top, &left, &bottom, &right), S_OK);
    // At 120 dpi a pixel is 12 twips: 1440 gives 120, 15 gives 1.25 and so 1, 12 gives 1, and the
    // negative edge is held at 0.
    EXPECT_EQ(std::vector({top, left, bottom, right}), std::vector({120, 1, 1, 0}));

    // HTML 3.2 knows no zoom.
    out.Port().put_ZoomFactor(3);
    // The zoom is put first on purpose: changing the schema is what sets it back to 1. The change
    // is still allowed because nothing has been written.
    out.Writer().put_OutputSchema(kHtml32);
    EXPECT_EQ(Get(out.Port(), &ITavirelHTMLTextWriterPort::get_ZoomFactor), 1);
}

// HTML 3.2 output has no style sheet, so a div becomes a table with one cell that can carry its
// height and background. The fonts open inside that cell, and a nested td opens them again
// together with its own colour and italics. The td after the div has none of them, as the
// inherited fonts end with the element that set them.
TEST(Html32Writer, TurnsADivIntoATableAndLetsCellsInheritFonts)
{
    EXPECT_EQ(
        Written(kHtml32,
                [](Markup& out) {
                    out.AddAttribute(TavirelHtmlTextWriterAttribute_Align, L"center");
                    out.AddStyleAsStringAttribute(L"Background-Image", L"URL(back.gif)");
                    // A height without a unit is cut to whole pixels: 12.5 becomes 12px.
                    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_Height, L"12.5");
                    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_FontFamily, L"Arial");
                    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_TextDecoration, L"underline line-through");
                    out.RenderElement(TavirelHtmlTextWriterTag_Div, [&] {
                        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_Color, L"red");
                        out.AddStyleAttribute(TavirelHtmlTextWriterStyle_FontStyle, L"oblique");
                        out.RenderEmptyElement(TavirelHtmlTextWriterTag_Td);
                    });
                    out.RenderEmptyElement(TavirelHtmlTextWriterTag_Td);
                }),
        R"(<table align="center" height="12px" background="back.gif" cellpadding="0" cellspacing="0" border="0" width="100%">)"
        R"(<tr><td align="center"><font face="Arial"><u><strike>)"
        R"(<td><font face="Arial" color="red"><i><u><strike></strike></u></i></font></td>)"
        R"(</strike></u></font></td></tr></table><td></td>)");
}

// A row cannot hold font tags itself, so its fonts wait for its cells. The second row has to start
// without them, or one row's style would run on through the whole table.
TEST(Html32Writer, ForgetsTheFontOfAClosedRow)
{
    const auto row = [](Markup& out) {
        out.RenderElement(TavirelHtmlTextWriterTag_Tr, [&] { out.RenderEmptyElement(TavirelHtmlTextWriterTag_Td); });
    };
    EXPECT_EQ(
        Written(kHtml32,
                [&](Markup& out) {
                    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_FontFamily, L"Times New Roman");
                    out.AddStyleAttribute(TavirelHtmlTextWriterStyle_FontWeight, L"bold");
                    row(out);
                    row(out);
                }),
        R"(<tr valign="top"><td><font face="Times New Roman"><b></b></font></td></tr><tr valign="top"><td></td></tr>)");
}

// Stores the same five styles before each element and looks at which survive. An image takes sizes
// but no colours, a row takes colours but no sizes, a header cell takes both without the border
// width, and a paragraph takes nothing.
TEST(Html32Writer, PutsStoredStylesOnlyOnElementsThatHaveAnAttributeForThem)
{
    const auto styled = [](TagKey tag) {
        return Written(kHtml32, [&](Markup& out) {
            out.AddStyleAttribute(TavirelHtmlTextWriterStyle_BorderWidth, L"2");
            out.AddStyleAttribute(TavirelHtmlTextWriterStyle_Width, L"50%");
            out.AddStyleAttribute(TavirelHtmlTextWriterStyle_Height, L"12pt");
            out.AddStyleAttribute(TavirelHtmlTextWriterStyle_BorderColor, L"red");
            out.AddStyleAttribute(TavirelHtmlTextWriterStyle_BackgroundColor, L"blue");
            out.RenderEmptyElement(tag);
        });
    };
    EXPECT_EQ(styled(TavirelHtmlTextWriterTag_Img), R"(<img border="2px" height="12pt" width="50%">)");
    EXPECT_EQ(styled(TavirelHtmlTextWriterTag_Th),
              R"(<th height="12pt" width="50%" bordercolor="red" bgcolor="blue"></th>)");
    EXPECT_EQ(styled(TavirelHtmlTextWriterTag_Tr), R"(<tr valign="top" bordercolor="red" bgcolor="blue"></tr>)");
    EXPECT_EQ(styled(TavirelHtmlTextWriterTag_P), "<p></p>");
}

// WML fonts are tags that must nest properly, so they are closed and opened again around the
// elements inside. The table's size therefore shows up within its cell and not directly under the
// table.
TEST(WmlWriter, ReopensInheritedFontsAndForgetsThoseOfAParagraph)
{
    EXPECT_EQ(Written(kWml,
                      [](Markup& out) {
                          out.AddStyleAsStringAttribute(L"FONT-SIZE", L"24pt");
                          out.RenderElement(TavirelHtmlTextWriterTag_Table, [&] {
                              out.RenderElement(TavirelHtmlTextWriterTag_Td, [&] { out.RenderText(L"a"); });
                          });
                          out.AddStyleAttribute(TavirelHtmlTextWriterStyle_FontWeight, L"bold");
                          // The bold given to the paragraph is dropped, and a link without an
                          // address is written as plain text.
                          out.RenderElement(TavirelHtmlTextWriterTag_P, [&] { out.RenderLinkText(L"b", nullptr); });
                          // The break tag comes after the content of its element, since it is
                          // written when the element ends.
                          out.RenderElement(TavirelHtmlTextWriterTag_WmlBr, [&] {
                              out.AddStyleAttribute(TavirelHtmlTextWriterStyle_TextDecoration, L"underline");
                              out.RenderText(L"c");
                          });
                      }),
              "<table><td><big><big>a</big></big></td></table><p>b</p><u>c</u><br/>");

    // Outside any element the bold waits for the next one; a line break inherits its own as well.
    EXPECT_EQ(Written(kWml,
                      [](Markup& out) {
                          out.AddStyleAttribute(TavirelHtmlTextWriterStyle_FontWeight, L"bold");
                          out.RenderText(L"a");
                          out.RenderEmptyElement(TavirelHtmlTextWriterTag_WmlBr);
                      }),
              "a<b><b></b></b><br/>");
}

// Goes through each standard key and back by its name, then tries near misses: one character more
// or less at either end, a changed last letter, a leading blank, and a first letter outside ASCII.
// A lookup that compared only the length or some of the letters would accept one of these.
TEST(WriterKeys, FindEachStandardStyleByItsNameInAnyCaseAndNoOtherName)
{
    for (int key = 0; key <= TavirelHtmlTextWriterStyle_Width; ++key) {
        const std::wstring name(StandardStyle(static_cast<StyleKey>(key)));
        std::wstring upper = name;
        // Changes ASCII letters only, so the hyphens in names such as font-size stay as they are.
        std::ranges::transform(upper, upper.begin(),
                               [](wchar_t ch) { return ch >= L'a' && ch <= L'z' ? ch - 32 : ch; });
        std::wstring lastChanged = name;
        lastChanged.back() = L'~';
        EXPECT_EQ(FindStandardStyle(name), key) << ToUtf8(name);
        EXPECT_EQ(FindStandardStyle(upper), key) << ToUtf8(upper);
        for (const std::wstring& other : {name + L"s", name.substr(1), name.substr(0, name.size() - 1), lastChanged,
                                          L" " + name, L"\u00C0" + name.substr(1)})
            EXPECT_EQ(FindStandardStyle(other), std::nullopt) << ToUtf8(other);
    }
    // The last two start with the characters just before A and a in ASCII. They differ from each
    // other by the same bit as upper and lower case, so they would slip through a careless case
    // fold.
    for (const wchar_t* other : {L"", L"top", L"clip", L"text-align", L"z-index", L"tavirel-width", L"@olor", L"`olor"})
        EXPECT_EQ(FindStandardStyle(other), std::nullopt) << ToUtf8(other);
    // Writers without style sheets drop every extended style unread, which holds only while none is standard.
    for (int key = kFirstExtendedKey; const std::wstring_view* name = ExtendedStyle(static_cast<StyleKey>(key)); ++key)
        EXPECT_EQ(FindStandardStyle(*name), std::nullopt) << ToUtf8(*name);
}

TEST(FontSizes, MapToTheSizesOfSchemasWithoutStyleSheets)
{
    // Each entry holds the CSS size, the HTML 3.2 size and the WML size; an empty text means that
    // no font tag is needed or possible. Leading blanks, leading zeros and the case of the unit do
    // not matter, but a blank before the unit or a px unit makes the size unusable. The two
    // mappings differ on purpose: a bare 7 and the keyword small mean something only to WML.
    const std::array<std::wstring_view, 3> cases[] = {
        {L"8pt", L"1", L"small"}, {L" 10.5PT", L"3", L""},      {L"18pt", L"5", L""},        {L"24pt", L"6", L"big"},
        {L"25pt", L"7", L"big"},  {L"X-Small", L"2", L"small"}, {L"xx-large", L"7", L"big"}, {L"small", L"", L"small"},
        {L"16px", L"", L""},      {L"7", L"", L"small"},        {L"-5pt", L"", L""},         {L"12 pt", L"", L""},
        {L" ", L"", L""},         {L"010PT", L"2", L""},        {L"0pt", L"1", L""}};
    for (const auto& [css, html32, wml] : cases)
        EXPECT_EQ(std::pair(FontSizeToHtml32Size(css), FontSizeToWmlSize(css)), std::pair(html32, wml)) << ToUtf8(css);
    // A number too large to hold gives no size rather than a wrapped one.
    EXPECT_EQ(FontSizeToHtml32Size(L"9999999999pt"), L"");
}

// The lengths step over likely block edges: 2047 and 1 add up to 2048, the next single character
// starts beyond that, and the long pieces span many blocks.
TEST(StringWriter, JoinsPiecesOfAnyLengthAndEndsAtANul)
{
    // The second writer gets the blocks that the first one left behind.
    for (int round = 0; round < 2; ++round) {
        StringWriter writer;
        std::wstring expected;
        for (const size_t length : {0, 2047, 1, 1, 50000, 3, 4'200'000, 5}) {
            // The letter depends on the position and the round, so a misplaced piece, or text left
            // in a block from the round before, changes the result.
            const std::wstring piece(length, static_cast<wchar_t>(L'a' + (expected.size() + round) % 26));
            writer.Write(piece);
            expected += piece;
        }
        // The piece starts with a NUL, so none of its five characters may reach the text.
        writer.Write({L"\0rest", 5});

        const Bstr text = writer.ToString();
        // Compared as a bool, because a failing EXPECT_EQ would print over four million
        // characters. The length comes from the BSTR itself, so an embedded NUL could not hide
        // extra text.
        EXPECT_TRUE(std::wstring_view(text.Get(), SysStringLen(text.Get())) == expected) << round;
    }
}

// WriteLine with a text marks the next write for indentation; WriteLine without one only ends the
// line. So b gets its two tabs, while c, like the very first text, gets none.
TEST(IndentPrintWriter, IndentsOnlyAfterALineThatItEndedItself)
{
    StringWriter text;
    IndentPrintWriter writer(text, L"\t", 2);
    writer.WriteLine(L"a");
    writer.Write(L"b");
    writer.WriteLine();
    writer.Write(L"c");
    EXPECT_EQ(ToUtf8(text.ToString()), "a\r\n\t\tb\r\nc");
}

TEST(DeviceInfo, TellsClientsByTheirExactMimeTypeAndAlwaysClaimsToBeIE)
{
    using Device = ITavirelReportDeviceInfo;
    const auto device = MakeDevice(BrowserNetscape6, L"text/vnd.wap.wml");
    // A null MIME type is refused before anything is stored, so the getters below still answer
    // from the earlier setup.
    EXPECT_EQ(device->InitWithoutRequest(BrowserIE3, nullptr, 0, 0), E_INVALIDARG);
    EXPECT_EQ(Get(device, &Device::get_BrowserType), BrowserNetscape6);
    EXPECT_EQ(Get(device, &Device::get_IsIE), VARIANT_TRUE);
    EXPECT_EQ(Get(device, &Device::get_IsWMLClient), VARIANT_TRUE);

    // The MIME type is compared with its case, so upper-case TEXT/HTML does not count as an HTML
    // client.
    device->InitWithoutRequest(BrowserIE3, Bstr(L"TEXT/HTML").Get(), 1, 1);
    EXPECT_EQ(Get(device, &Device::get_IsHTMLClient), VARIANT_FALSE);
    EXPECT_EQ(Get(device, &Device::get_IsPDAClient), VARIANT_TRUE);
    // The two getters answer a null pointer with different error codes, and callers may depend on
    // either.
    EXPECT_EQ(device->get_BrowserType(nullptr), E_INVALIDARG);
    EXPECT_EQ(device->get_IsIE(nullptr), E_POINTER);
}

} // namespace
} // namespace folvane::test
