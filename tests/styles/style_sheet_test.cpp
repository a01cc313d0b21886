/*
 * Builds style sheets from described pages and checks the rule text and the class names that fonts
 * and borders get. Building a content registers its styles, rendering writes the rules that are
 * still unwritten, and a class lookup reads the same manager's font registry, so the order of
 * calls within a test matters. The last test leaves the manager out and asks the registries
 * through the markup writers.
 */
#include "support/support.h"

#include "markup/markup.h"
#include "objects/style_writers.h"
#include "styles/style_managers.h"

namespace folvane::test {
namespace {

// GoogleTest makes a new fixture for each test, so page numbers, class numbers and written rules
// build up within a test but not from one test to the next.
class StyleSheet : public testing::Test {
protected:
    /// The rules that are new with this content.
    std::string Rules(const ComPtr<IUnknown>& content)
    {
        CheckHResult(m_manager->BuildStyleSheet(content.Get()));
        const Markup out(TavirelHtmlOutputSchema_Html40, L"");
        CheckHResult(m_manager->RenderStyleSheet(&out.Writer()));
        return TextOf(out.Writer());
    }

    // Looks the style up with a newly made font, so a hit rests on equal values and not on the
    // same object. An empty answer means that the registry names no class for it at this point.
    std::string ClassOf(const FontSpec& font)
    {
        const auto registry = Get(m_manager, &IStyleSheetManager::getFontColorManager);
        return Readable(Get(registry, &IOTVFontColorManager::GetCSSClassName, MakeFont(font).Get()));
    }

    const ComPtr<IStyleSheetManager> m_manager = Create<IStyleSheetManager>(CLSID_StyleSheetManager);
};

TEST_F(StyleSheet, WritesOneRuleForEachDistinctStyle)
{
    // Weight 501 stands beside the 500 of the other fields to pin the edge: 500 is written as
    // normal, 501 as bold. The transparent colour leaves out the color property, while the empty
    // family is still written.
    const FontSpec fancy = {.family = L"",
                            .size = 250,
                            .weight = 501,
                            .italic = true,
                            .underline = true,
                            .strikethrough = true,
                            .color = kTransparent};
    // RGB keeps red in the lowest byte, so RGB(255, 0, 0) is 0x0000ff as a number and has to come
    // out as #ff0000.
    const BorderSpec framed = {.left = ReportLineStyle_Double,
                               .top = ReportLineStyle(5),
                               .color = RGB(255, 0, 0),
                               .background = RGB(255, 255, 255),
                               .dropShadow = true};
    // The third field repeats the first, so three fields give two font rules and two border rules.
    // In a name such as fc1-0, the first number is the page's and the second counts its styles
    // from 0.
    EXPECT_EQ(
        Rules(PageOf({Field({.font = {.weight = 500}}), Field({.font = fancy, .border = framed}),
                      Field({.font = {.weight = 500}})})),
        "    .fc1-0 {font-size:9pt;color:#000000;font-family:Arial;font-weight:normal;}\r\n"
        "    .fc1-1 {font-size:11pt;font-family:;font-weight:bold;font-style:italic;text-decoration:underline line-through;}\r\n"
        "    .ad1-0 {border-color:#000000;border-left-width:0;border-right-width:0;border-top-width:0;border-bottom-width:0;}\r\n"
        "    .ad1-1 {background-color:#ffffff;layer-background-color:#ffffff;border-color:#ff0000;border-style:solid;border-width:0px;"
        "border-left-style:double;border-left-width:5;border-right-width:0;border-top-width:1;"
        "border-bottom-style:outset;border-bottom-width:0;}\r\n");
}

TEST_F(StyleSheet, NumbersStylesInTheOrderOfTheWalk)
{
    const auto font = [](OLE_COLOR order) { return FontSpec{.color = order}; };
    const auto field = [&](OLE_COLOR order) { return Field({.font = font(order)}); };
    // Each colour is the number that its style should get. The line's own run has 0 and the runs
    // of its element 1 and 2, so the line's runs must be visited first, although they are
    // described last.
    const TextLineSpec line = {.elements = {{.runs = {{L"b", font(1)}, {L"c", font(2)}}}}, .runs = {{L"a", font(0)}}};
    // The rule text is dropped here; the call is made for the numbers. Colour 99 sits in a
    // subreport with a CSS class of its own, whose content must get no style, while the hidden
    // text at the end still takes number 7.
    Rules(MakePage(
        {.number = 3,
         .sections = {{.objects = {Text({}, {.paragraphs = {{.lines = {line}}}}),
                                   InPlaceSubreport({.cssClass = L"own"}, {.content = PageOf({field(99)})}),
                                   InPlaceSubreport({.font = font(3)}, {.content = PageOf({field(4)})}),
                                   OlapGrid({}, {.headerObjects = {field(5)},
                                                 .crossTab = CrossTab({}, {.objects = {field(6)}})}),
                                   TextWithFields({.text = L"hidden", .font = font(7), .visible = false})}}}}));
    for (OLE_COLOR order = 0; order <= 7; ++order)
        EXPECT_EQ(ClassOf(font(order)), "fc3-" + std::to_string(order));
    EXPECT_EQ(ClassOf(font(99)), "");
}

TEST_F(StyleSheet, HasARuleForEveryClassThatItNames)
{
    const auto page = [](long number) { return MakePage({.number = number, .sections = {{.objects = {Field()}}}}); };
    // Built but not written: building the same page again must neither lose the pending rule nor
    // give it another number.
    m_manager->BuildStyleSheet(page(1).Get());
    EXPECT_THAT(Rules(page(1)), StartsWith("    .fc1-0 {"));
    EXPECT_EQ(Rules(page(1)), "");

    // The same style gets a new name and a new rule on another page, but going back to page 1
    // writes nothing, since its rules are already out.
    EXPECT_THAT(Rules(page(2)), testing::AllOf(StartsWith("    .fc2-0 {"), HasSubstr("    .ad2-0 {")));
    EXPECT_EQ(ClassOf({}), "fc2-0");
    EXPECT_EQ(Rules(page(1)), "");
    // An empty page has no styles, so the default font that pages 1 and 2 could name has no class
    // here.
    EXPECT_EQ(Rules(MakePage({.number = 3})), "");
    EXPECT_EQ(ClassOf({}), "");

    // A content built over, before its rules were written, names none of its classes any more.
    m_manager->BuildStyleSheet(PageOf({Field({.font = {.bold = true}})}).Get());
    EXPECT_EQ(ClassOf({.bold = true}), "fc1-1");
    // Number 1 went to the bold font and is not given out again, so the italic one becomes fc1-2
    // although no rule for fc1-1 was written.
    const std::string rules = Rules(PageOf({Field({.font = {.italic = true}})}));
    EXPECT_THAT(rules, StartsWith("    .fc1-2 {"));
    EXPECT_THAT(rules, Not(HasSubstr(".fc1-1 ")));
    EXPECT_EQ(ClassOf({.bold = true}), "");
    EXPECT_EQ(ClassOf({.italic = true}), "fc1-2");
}

TEST_F(StyleSheet, FindsEachOfManyStylesAgain)
{
    // Enough styles to make the registry grow a few times; the family alone tells every second style apart.
    constexpr OLE_COLOR kColors = 150;
    // Neighbours share a colour: 14 is Arial and 15 is Verdana, both with colour 7.
    const auto font = [](size_t index) {
        return FontSpec{.family = index % 2 ? L"Verdana" : L"Arial", .color = static_cast<OLE_COLOR>(index / 2)};
    };
    const auto page = [&](long number) {
        PageSpec described = {.number = number, .sections = {{}}};
        for (size_t index = 0; index < 2 * kColors; ++index)
            described.sections[0].objects.push_back(Field({.font = font(index)}));
        // A repeat of an early style after 300 others: if the lookup missed it, the count below
        // would be 301.
        described.sections[0].objects.push_back(Field({.font = font(7)}));
        return MakePage(described);
    };
    const auto count = [](const std::string& rules, const std::string& prefix) {
        size_t found = 0;
        // Searching on from one past the last hit keeps the loop from finding the same rule
        // forever.
        for (size_t at = rules.find(prefix); at != std::string::npos; at = rules.find(prefix, at + 1))
            ++found;
        return found;
    };

    for (const long number : {1, 2}) {
        const std::string rules = Rules(page(number));
        const std::string prefix = "    .fc" + std::to_string(number) + "-";
        EXPECT_EQ(count(rules, prefix), 2 * kColors);
        // Index 299 is odd, so Verdana, and its colour is 299 / 2 = 149 = 0x95, which lies in the
        // red byte and gives #950000.
        EXPECT_THAT(rules, HasSubstr(prefix + "299 {font-size:9pt;color:#950000;font-family:Verdana;"));
        for (size_t index = 0; index < 2 * kColors; ++index)
            ASSERT_EQ(ClassOf(font(index)), "fc" + std::to_string(number) + "-" + std::to_string(index));
    }
    EXPECT_EQ(ClassOf({.family = L"Times"}), "");
}

TEST_F(StyleSheet, KnowsAStyleByItsValuesAndKeepsNoEngineObject)
{
    // Halving shows each colour twice in a row, the second time in a new font object that must get
    // the old number: colours 6 and 7 of the loop both give fc0-3. The content dies with the call,
    // so an object still alive would be one that the manager holds.
    for (OLE_COLOR color = 0; color < 20; ++color) {
        Rules(Field({.font = {.color = color / 2}}));
        EXPECT_EQ(LiveObjects(), 0);
        EXPECT_EQ(ClassOf({.color = color / 2}), "fc0-" + std::to_string(color / 2));
    }
}

TEST_F(StyleSheet, KeepsWhatWasAddedUntilTheNextContent)
{
    const auto fonts = Get(m_manager, &IStyleSheetManager::getFontColorManager);
    Bstr name;
    EXPECT_EQ(fonts->GetCSSClassName(nullptr, name.Put()), E_POINTER);
    EXPECT_EQ(fonts->GetCSSClassName(MakeFont().Get(), nullptr), E_POINTER);
    EXPECT_EQ(fonts->get_PageNumber(nullptr), E_POINTER);
    // Adding null succeeds but registers nothing, as the lookup after it shows.
    EXPECT_EQ(fonts->AddFontColor(nullptr), S_OK);
    EXPECT_EQ(ClassOf({}), "");

    EXPECT_EQ(fonts->AddFontColor(MakeFont().Get()), S_OK);
    // The font was added by hand, and building with no content must still leave its rule to be
    // written.
    EXPECT_EQ(Rules(nullptr), "    .fc0-0 {font-size:9pt;color:#000000;font-family:Arial;font-weight:normal;}\r\n");
    // A content that is no page, section or object has no styles.
    EXPECT_EQ(Rules(MakeFont()), "");
    EXPECT_EQ(ClassOf({}), "fc0-0");
}

TEST_F(StyleSheet, KeepsAFontFamilyInsideItsRule)
{
    // Unescaped, the semicolon and brace would end the rule and the tag would end the style
    // element. The space after each hex escape closes it, so that a following letter is not read
    // as another digit.
    EXPECT_THAT(Rules(Field({.font = {.family = L"x;}</style>"}})),
                HasSubstr(R"(font-family:x\3B \7D \3C /style\3E ;font-weight)"));
}

TEST_F(StyleSheet, ReportsTheReadsThatItCannotDoWithout)
{
    const auto page = PageOf({Text({.text = L"a"})});
    for (const char* member : {"get_StyleSheetName", "get_FontFamily", "get_Runs"}) {
        const FailCall fault(member, E_ABORT);
        EXPECT_EQ(m_manager->BuildStyleSheet(page.Get()), E_ABORT) << member;
    }
}

/// Answers its COM interface alone, as a host's registry would.
template <class Registry, class Interface>
struct ComOnly : Registry {
    using InterfaceMap = Interfaces<Interface>;
};

TEST(StyleRegistries, NameTheSameClassForTheLibraryAndForAHost)
{
    // Puts the class on an empty span, so that what a writer adds can be compared as text.
    const auto element = [](const auto& addClass) {
        Markup out(TavirelHtmlOutputSchema_Html40, L"");
        addClass(out);
        out.RenderEmptyElement(TavirelHtmlTextWriterTag_Span);
        return Readable(out.ToString());
    };
    const auto fontsOf = [](auto registry) { return ComPtr<IOTVFontColorManager>(registry.Get()); };
    const auto bordersOf = [](auto registry) { return ComPtr<IOTVAdornmentManager>(registry.Get()); };
    const BorderSpec framed = {.all = ReportLineStyle_Single};
    const std::pair<ComPtr<IOTVFontColorManager>, ComPtr<IOTVAdornmentManager>> registries[] = {
        {fontsOf(MakeObject<COTVFontColorManager>()), bordersOf(MakeObject<COTVAdornmentManager>())},
        {fontsOf(MakeObject<ComOnly<COTVFontColorManager, IOTVFontColorManager>>()),
         bordersOf(MakeObject<ComOnly<COTVAdornmentManager, IOTVAdornmentManager>>())},
    };
    for (const auto& [fonts, borders] : registries) {
        // Colour 5 is added first and gets 0, Verdana gets 1. The checks below ask in the other
        // order, so the numbers must come from a lookup; an unknown style gives an empty class
        // attribute.
        fonts->AddFontColor(MakeFont({.color = 5}).Get());
        fonts->AddFontColor(MakeFont({.family = L"Verdana"}).Get());
        borders->AddAdornment(MakeBorder().Get());
        borders->AddAdornment(MakeBorder(framed).Get());
        const auto fontClass = [&](const FontSpec& font) {
            return element(
                [&](Markup& out) { WriteFontClass(MakeFont(font).Get(), L"", FontClassRegistry(fonts), out); });
        };
        const auto borderClass = [&](const BorderSpec& lines) {
            const auto border = MakeBorder(lines);
            return element([&](Markup& out) {
                WriteAdornmentClass(border.Get(), BorderValues::Read(border.Get()), L"",
                                    AdornmentClassRegistry(borders), out);
            });
        };
        EXPECT_EQ(fontClass({.family = L"Verdana"}), R"(<span class="fc0-1"></span>)");
        EXPECT_EQ(fontClass({.color = 5}), R"(<span class="fc0-0"></span>)");
        EXPECT_EQ(fontClass({.color = 6}), R"(<span class=""></span>)");
        EXPECT_EQ(borderClass(framed), R"(<span class="ad0-1"></span>)");
        EXPECT_EQ(borderClass({.background = 0}), R"(<span class=""></span>)");
    }
}

} // namespace
} // namespace folvane::test
