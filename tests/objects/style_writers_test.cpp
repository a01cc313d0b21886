#include "objects/style_writers.h"
#include "support/support.h"

namespace folvane::test {
namespace {

constexpr const wchar_t* kHostileFamily = L"A\";x:<b>";

template <class AddAttributes>
std::string ElementWith(AddAttributes&& add, TavirelHtmlOutputSchema schema = TavirelHtmlOutputSchema_Html40)
{
    Markup out(schema, L"");
    add(out);
    out.RenderEmptyElement(TavirelHtmlTextWriterTag_Span);
    return Readable(out.ToString());
}

std::string WithFontClass(const FontSpec& font, const wchar_t* className = L"",
                          TavirelHtmlOutputSchema schema = TavirelHtmlOutputSchema_Html40)
{
    return ElementWith([&](Markup& out) { WriteFontClass(MakeFont(font).Get(), className, {}, out); }, schema);
}

std::string WithFontTag(const FontSpec& font)
{
    return ElementWith([&](Markup& out) { WriteFontTagAttributes(MakeFont(font).Get(), out); });
}

TEST(InlineFont, SaysEverything)
{
    EXPECT_EQ(WithFontClass({.family = L"Times New Roman",
                             .size = 0x100000000 + 240,
                             .weight = 501,
                             .italic = Flag::Raw(1),
                             .underline = true,
                             .strikethrough = true,
                             .color = RGB(1, 2, 171)}),
              R"(<span style="font-size:11pt;color:#0102ab;font-family:Times New Roman;font-weight:bold;)"
              R"(font-style:italic;text-decoration:underline;text-decoration:line-through;"></span>)");
    EXPECT_EQ(WithFontClass({.family = L"", .weight = 500}),
              R"(<span style="font-size:9pt;color:#000000;font-weight:normal;"></span>)");
}

TEST(InlineFont, GivesWayToTheObjectsOwnClassUnlessOverridden)
{
    EXPECT_EQ(WithFontClass({}, L"a\"b"), R"(<span class="a&quot;b"></span>)");
    for (const auto property : {tvOverriddenPropertyFont, tvOverriddenPropertyColor})
        EXPECT_THAT(WithFontClass({.overridden = {{property}, Flag::Raw(1)}}, L"own"), StartsWith("<span style="));
}

TEST(InlineFont, KeepsItsFamilyInItsPlaceInEverySchema)
{
    const std::pair<TavirelHtmlOutputSchema, const char*> cases[] = {
        {TavirelHtmlOutputSchema_Html40, R"(font-family:A\22 \3B x:\3C b\3E ;font-weight)"},
        {TavirelHtmlOutputSchema_TVSmartTag, R"(font-family:A\22 \3B x:\3C b\3E ;font-weight)"},
        {TavirelHtmlOutputSchema_Html32, R"(<font face="A&quot;;x:&lt;b&gt;" color=)"},
        {TavirelHtmlOutputSchema_cHtml, R"(<span><font color="#000000"></font></span>)"},
        {TavirelHtmlOutputSchema_Wml, "<span></span>"},
    };
    for (const auto& [schema, expected] : cases)
        EXPECT_THAT(WithFontClass({.family = kHostileFamily}, L"", schema), HasSubstr(expected));
}

TEST(FontTag, HasOnlyWhatIsOverridden)
{
    EXPECT_EQ(WithFontTag({}), "<span></span>");
    EXPECT_EQ(
        WithFontTag({.family = kHostileFamily, .overridden = {tvOverriddenPropertyFont, tvOverriddenPropertyColor}}),
        R"(<span color="#000000" size="2" face="A&quot;;x:&lt;b&gt;"></span>)");

    const std::pair<int, int> sizes[] = {{-1, 2},  {0, 1},   {170, 1}, {171, 2}, {210, 2}, {211, 3}, {269, 3},
                                         {270, 4}, {349, 4}, {350, 5}, {469, 5}, {470, 6}, {709, 6}, {710, 7}};
    for (const auto& [twips, size] : sizes)
        EXPECT_EQ(WithFontTag({.family = L"", .size = twips, .overridden = {tvOverriddenPropertyFont}}),
                  "<span size=\"" + std::to_string(size) + "\"></span>");
}

} // namespace
} // namespace folvane::test
