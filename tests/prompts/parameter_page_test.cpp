/*
 * Checks the HTML page that asks for report parameters: which parameters appear, which rows, boxes
 * and dropdowns each one gets, and how values are written for their type and locale. Page and
 * PageOf render specs with a fresh renderer, and Between cuts the pieces to compare out of the
 * markup. Those cuts depend on exact spelling, including letter case, quotes and blanks, as this
 * is what tells similar elements apart. Fault objects act on calls made during their lifetime, so
 * blocks and the order of checks limit their reach.
 */
#include "prompt_support.h"
#include "support/rich_errors.h"
#include "support/server_stack.h"

namespace folvane::test {
namespace {

using testing::AllOf;
using testing::IsEmpty;

// A DATE counts days from 30 December 1899, and its fraction is the time of day: 0.375 of 24 hours
// is 9.
constexpr DATE kMorning = 38017.375; // 31 January 2004, 9:00

std::string Page(const std::vector<ParameterSpec>& parameters)
{
    return Form(NewRenderer(CLSID_ParameterFieldsRenderer), MakeParameterPrompt(parameters));
}

std::string PageOf(const ParameterSpec& parameter)
{
    return Page({parameter});
}

/// Every text that stands between `start` and the next `end`.
std::vector<std::string> Between(const std::string& text, const std::string& start, const std::string& end)
{
    std::vector<std::string> found;
    // The search goes on right behind `start` and not behind `end`, so a piece may itself contain
    // the next match. If `end` is missing, the piece runs to the end of the text. An empty `start`
    // would never move on, so it must have at least one character.
    for (size_t at = 0; (at = text.find(start, at)) != text.npos;) {
        at += start.size();
        found.push_back(text.substr(at, text.find(end, at) - at));
    }
    return found;
}

// The quote that opens the value is not part of the start text, so an entry reads "a">a: the
// quoted value, a bracket, then the text shown.
std::vector<std::string> Options(const std::string& page)
{
    return Between(page, "<option Value=", "</option>");
}

// Takes the names from the hidden fields, one for each parameter shown. The capital NAME matters,
// since the visible boxes write it in small letters.
std::vector<std::string> ElementNames(const std::string& page)
{
    return Between(page, "NAME=\"promptex-", "\"");
}

TEST(ParameterPage, IsHeadBlocksHiddenFieldsSettingScriptAndButton)
{
    const auto renderer = NewRenderer(CLSID_ParameterFieldsRenderer);
    Put(renderer, &IPromptInfoRenderer::put_CommandPrefix, L"post('");
    Put(renderer, &IPromptInfoRenderer::put_CommandSuffix, L"')");
    Put(renderer, &IPromptInfoRenderer::put_ControlName, L"v1");
    // The prefix is put before "js/" as it stands, so it has to bring its own slash.
    Put(renderer, &IPromptInfoRenderer::put_ResourcePrefix, L"res/");

    // Element names keep just the letters and digits of report and parameter and end in the
    // parameter's index: R&D, A<b and 0 give RDAb0. The visible texts are escaped instead, and the
    // "%1" in the prompt text is not filled in. The prefix and suffix of the command enclose
    // "param", which makes post('param').
    EXPECT_EQ(
        Form(renderer, MakeParameterPrompt({{.name = L"A<b", .reportName = L"R&D", .promptText = L"\"%1\"?"}})),
        "\r<span class=\"promptMessage\">The report you requested requires further information.</span><br>"
        "\r<p><hr class=\"promptRuler\">"
        "\r<script language=\"JavaScript\" src=\"res/js/strings_en.js\"></script>"
        "\r<script language=\"JavaScript\" src=\"res/js/prompts.js\"></script>"
        "\r<script language=\"JavaScript\" src=\"res/js/calendar.js\"></script>"
        "\r<script language=\"JavaScript\">\rfunction checkSetAndSubmitValues ()\r{"
        "\r\tvar inform = document.getElementById('v1TavirelForm');"
        "\r\tif ( ! setPromptValues ( inform ) )\r\t\treturn; \r\tpost('param'); \r}\r</script> "
        "\r<p><span class=\"promptMessage\">Parameter Field(s)</span><p>\n"

        "\r<fieldset style=\"border-style:none\">"
        "<TABLE class=\"promptBorder\" WIDTH=\"100%\" CELLSPACING=\"0\" CELLPADDING=\"1\" BORDER=\"0\">"
        "\r\t<TR><TD class=\"promptHeader\"><legend>&nbsp;&nbsp;A&lt;b&nbsp; in R&amp;D</legend></TD></TR>"
        "\r\t<TR><TD>\r\t\t<TABLE WIDTH=\"100%\" BORDER=\"0\" CELLPADDING=\"5\" CELLSPACING=\"0\">"
        "\r\t\t\t<TR><TD class=\"promptElement\">"
        "\r\t\t\t\t<span class=\"promptingText\">&quot;%1&quot;?</span>\r\t\t\t</TD></TR>"
        "\r\t\t\t<!--Discrete Element-->\r\t\t\t<TR><TD class=\"promptElement\" title=\"Discrete Value\">"
        "<SPAN class=promptElementText>Discrete Value</SPAN></BR>\r\t\t\t<!--dropdown box if default values-->"
        "\r\t\t\t<INPUT class=\"promptTextBox\" type=\"text\" title=\"Discrete Value\" name=\"RDAb0DiscreteValue\" "
        "value=\"\" Maxlength=\"65535\" SIZE=\"40\" onKeyPress=\"checkValue(event)\">\r\t\t\t</TD></TR>"
        "\r\t\t</TABLE>\r\t</TD></TR>\r</TABLE></fieldset>\r<P>\n"

        "\r<!-- hidden fields -->\r<INPUT TYPE=\"Hidden\" NAME=\"promptex-RDAb0\" VALUE=\"\"> "
        "\r<!-- setting functions for each parameter -->\r<script>\rvar isAlreadySubmitted = false;"
        "\rfunction setPromptValues ( inform )\r{\r\tif(!setPromptSingleValue(inform,'text', 'RDAb0')) return false;"
        "\r\tif ( isAlreadySubmitted )\r\t\treturn false;\r\tisAlreadySubmitted = true;\r\treturn true;\r}\r</script>\n"

        "\r<P>\r<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">\r\t<tr><td align=center>"
        "\r\t\t<INPUT class=\"promptButton\" align=\"center\" type=\"button\" title=\"OK\" "
        "value=\"&nbsp;&nbsp;&nbsp;&nbsp;OK&nbsp;&nbsp;&nbsp;&nbsp;\"    onClick=\"checkSetAndSubmitValues()\">"
        "\r\t</td></tr>\r</table>\n");
}

TEST(ParameterPage, LeavesOutAnsweredAndMissingParametersAndEndsAtAForeignItem)
{
    // Nothing of the third name survives in an element name, so only its index, 2, is left.
    const std::vector<ParameterSpec> three{{.name = L"A"}, {.name = L"B"}, {.name = L"äö"}};
    // The second parameter already has a value and is left out, but it still uses up its index.
    // The index also keeps the two parameters named A apart.
    EXPECT_THAT(ElementNames(Page({{.name = L"A"}, {.current = {{.text = L"x"}}}, {.name = L"A"}})),
                ElementsAre("A0", "A2"));
    {
        // A null item is passed over and the third one still appears. The block ends this fault
        // before the next one is set up.
        const ReturnNull missing("get_Item", {.on = IID_IParameterPromptInfo, .nth = 2});
        EXPECT_THAT(ElementNames(Page(three)), ElementsAre("A0", "2"));
    }
    // An item that is no parameter field ends the list, so the third parameter is lost as well.
    const RefuseInterface foreign(IID_IParameterField, {.nth = 2});
    EXPECT_THAT(ElementNames(Page(three)), ElementsAre("A0"));
}

TEST(ParameterPage, TakesAMissingPromptTextFromItsSource)
{
    // The parameter's own text wins over the source, and with neither the text is empty.
    const std::string page =
        Page({{.promptText = L"own", .promptTextSource = L"x"}, {.promptTextSource = L"source"}, {}});
    EXPECT_THAT(Between(page, "\"promptingText\">", "<"), ElementsAre("own", "source", ""));
}

TEST(ParameterPage, ChoosesRowsAndSettingCallByRangeKindAndFlags)
{
    // Lists the visible fields without their leading index, then the first setting call. A
    // parameter with no name has names that start with its index, here 0. "if(!" is written
    // without blanks only in these calls, so the surrounding "if ( ! setPromptValues" is not
    // matched.
    const auto fields = [](const std::string& page) {
        std::string names;
        for (const std::string& name : Between(page, " name=\"0", "\""))
            names += name + " ";
        return names + Between(page, "if(!", ")").at(0);
    };
    const std::string bounds = "LowerBound LowerCheck UpperBound UpperCheck NoLowerBoundCheck NoUpperBoundCheck ";

    // A raw 1 is enough here to bring the null checkbox, though it is not VARIANT_TRUE.
    EXPECT_EQ(fields(PageOf({.rangeKind = ParameterValueRangeKind_Range, .allowNullValue = Flag::Raw(1)})),
              bounds + "NULL setPromptRangeValue(inform,'text', '0'");
    // An unknown range kind gets no input row at all, yet is still set through the range call.
    EXPECT_EQ(fields(PageOf({.rangeKind = ParameterValueRangeKind(7)})), "setPromptRangeValue(inform,'text', '0'");
    EXPECT_EQ(
        fields(PageOf({.type = ParameterValueType_Boolean, .rangeKind = ParameterValueRangeKind_DiscreteAndRange})),
        "DiscreteValue " + bounds + "setPromptRangeValue(inform,'b', '0'");

    // Turns on everything at once: a discrete value and a range, several values, null, and an
    // offered value that adds the three Select lists.
    const std::string everything = PageOf({.rangeKind = ParameterValueRangeKind_DiscreteAndRange,
                                           .allowMultipleValues = true,
                                           .allowNullValue = true,
                                           .offered = {{.text = L"x"}}});
    // Several values take precedence over the range in the choice of the setting call. Its text
    // has a blank after the comma that the other calls lack.
    EXPECT_EQ(fields(everything), "SelectValue DiscreteValue SelectLowerBound LowerBound LowerCheck SelectUpperBound "
                                  "UpperBound UpperCheck NoLowerBoundCheck NoUpperBoundCheck ListBox NULL "
                                  "setPromptMultipleValue(inform, 'text', '0'");
    // The markup's own comments mark the rows and so show their order. The tab in the start text
    // passes over comments that begin a line, such as the one before the hidden fields.
    EXPECT_THAT(Between(everything, "\t<!--", "-->"),
                ElementsAre("Discrete Element", "dropdown box if default values", "Ruler", "Lower Range Element",
                            "Upper Range Element", "Range Add button and checkboxes", "ListBox", "Set Null CheckBox"));
    // The headings of the rows use a capital SPAN with no quotes, so only the texts beside the
    // boxes match.
    EXPECT_THAT(Between(everything, "<span class=\"promptElementText\">", "<"),
                ElementsAre("Start of range", "Include this lower value", "End of range", "Include this upper value",
                            "Range has no lower bound", "Range has no upper bound"));
    // The page's OK button has its type in quotes and is therefore not among these.
    EXPECT_THAT(Between(everything, "type=button ", ">"),
                ElementsAre(R"(title="Add Discrete Value" value="&nbsp;&nbsp;Add&nbsp;&nbsp;" )"
                            R"(onclick="addPromptDiscreteValue(this.form,'text', '0');")",
                            R"(title="Add Range Value" value="&nbsp;&nbsp;Add&nbsp;&nbsp;" )"
                            R"(onclick="addPromptRangeValue(this.form,'text', '0');")",
                            R"(value="Remove" title="Remove Selected Values" )"
                            R"(onclick="removeFromListBox(this.form, '0');")"));
    // The first offered value fills both ends of the range in advance.
    EXPECT_THAT(Between(everything, "Bound\" value=\"", "\""), ElementsAre("x", "x"));
}

TEST(ParameterPage, GivesEachValueTypeItsCodeTextSentenceAndCalendar)
{
    using Texts = std::vector<std::string>;
    // `code` is the type's name in the setting call, `text` the value as written, `sentence` the
    // word behind "Please enter", and `calendarHasTime` what the calendar is told about the time
    // of day. The last two lists are empty where a type has no such part.
    const struct {
        ParameterValueType type;
        std::string code, text;
        Texts sentence, calendarHasTime;
    } cases[] = {
        {ParameterValueType_Number, "n", "1&#160;2&#160;&quot;"},
        {ParameterValueType_Currency, "c", "1&#160;2&#160;&quot;"},
        {ParameterValueType_String, "text", "1 2&#160;&quot;"},
        {ParameterValueType(99), "", "1 2&#160;&quot;"},
        {ParameterValueType_Date, "d", "Date(2004,1,31)", {"date"}, {"false"}},
        {ParameterValueType_Time, "t", "Time(9,0,0)", {"time"}},
        {ParameterValueType_DateTime, "dt", "DateTime(2004,1,31,9,0,0)", {"datetime"}, {"true"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.type);
        // The text has a plain blank, a no-break space and a quote. Numbers and currency turn the
        // plain blank into a no-break space too, while strings and the unknown type 99 keep it.
        // The date and time types ignore the text and write the value in parts, so a date drops
        // the 9:00 and a time drops the day.
        const std::string page = PageOf({.type = each.type, .offered = {{.text = L"1 2\u00A0\"", .value = kMorning}}});
        EXPECT_THAT(Between(page, "SingleValue(inform,'", "'"), ElementsAre(each.code));
        EXPECT_THAT(Between(page, "DiscreteValue\" value=\"", "\""), ElementsAre(each.text));
        EXPECT_THAT(Options(page), ElementsAre('"' + each.text + "\">" + each.text));
        EXPECT_EQ(Between(page, "Please enter ", " "), each.sentence);
        // A time has a sentence but no calendar.
        EXPECT_EQ(Between(page, "DateTimeFormat=", ";"), each.calendarHasTime);
    }
}

TEST(ParameterPage, ReadsADateThatTheEngineGivesAsText)
{
    // A wide string as the value stands for a date that arrives as text and must first be
    // converted.
    const auto dateAsText = [](const wchar_t* text) {
        return MakeParameterPrompt({{.type = ParameterValueType_Date, .offered = {{.value = std::wstring(text)}}}});
    };
    EXPECT_THAT(Options(Form(NewRenderer(CLSID_ParameterFieldsRenderer), dateAsText(L"2004-01-31"))),
                ElementsAre("\"Date(2004,1,31)\">Date(2004,1,31)"));
    // Text that can't be read as a date fails the whole page instead of leaving the value out.
    EXPECT_EQ(FailureOf(ResultWithoutMarkup(CLSID_ParameterFieldsRenderer, dateAsText(L"soon"))).code, E_FAIL);
}

TEST(ParameterPage, ReadsADateFromAnObjectAndFailsOneThatIsItsOwnValueOnAServerStack)
{
    const auto dateIn = [](ComPtr<IDispatch> object) {
        return MakeParameterPrompt({{.type = ParameterValueType_Date, .offered = {{.value = std::move(object)}}}});
    };
    std::string twelve;
    std::vector<ErrorLink> itself;
    OnServerStack([&] {
        // The object's value is 12, and 12 days after 30 December 1899 is 11 January 1900.
        twelve = Form(NewRenderer(CLSID_ParameterFieldsRenderer), dateIn(MakeValueObject(12)));
        // Set up right before the render that fails, so the chain read below belongs to that
        // failure. The results are carried out in the variables above and checked once the call is
        // over.
        const RichErrors richErrors;
        EXPECT_EQ(ResultWithoutMarkup(CLSID_ParameterFieldsRenderer, dateIn(MakeValueObject())), E_FAIL);
        itself = RichErrors::Chain();
    });
    EXPECT_THAT(Options(twelve), ElementsAre("\"Date(1900,1,11)\">Date(1900,1,11)"));
    // Calling back() on an empty vector is undefined, so the test must stop here if there is no
    // chain.
    ASSERT_FALSE(itself.empty());
    EXPECT_EQ(itself.back().failure.code, DISP_E_TYPEMISMATCH);
}

TEST(ParameterPage, LinksACalendarToEachBoxThatCanBeTypedIn)
{
    // A discrete value plus a range makes three boxes, so three calendars are expected.
    ParameterSpec date{.type = ParameterValueType_Date,
                       .rangeKind = ParameterValueRangeKind_DiscreteAndRange,
                       .offered = {{.value = kMorning}}};
    const std::string page = PageOf(date);
    EXPECT_THAT(Between(page, "setDateField('TavirelForm', '", "'"),
                ElementsAre("0DiscreteValue", "0LowerBound", "0UpperBound"));
    EXPECT_THAT(page, AllOf(HasSubstr("window.open('tavirelreportviewers130/html/calendar.html',"),
                            HasSubstr(R"(SRC="tavirelreportviewers130/images/toolbar/calendar.gif" ALT="Calendar")")));

    // When only offered values are allowed, the three boxes are hidden and only hold what the
    // dropdowns pick. One offered value in each of three dropdowns gives 3 options, and the
    // calendars and the format sentence are gone.
    date.allowCustomValues = false;
    const std::string fixed = PageOf(date);
    EXPECT_THAT(Between(fixed, "\"promptTextBox\" type=\"", "\""), ElementsAre("hidden", "hidden", "hidden"));
    EXPECT_EQ(Options(fixed).size(), 3u);
    EXPECT_THAT(fixed, AllOf(Not(HasSubstr("setDateField")), Not(HasSubstr("Please enter"))));
}

TEST(ParameterPage, StatesTheEditMaskOrElseBothLimits)
{
    // Sets a minimum for every parameter, so the case without a maximum shows that one limit alone
    // gives no sentence.
    const auto sentences = [](ParameterSpec parameter) {
        parameter.minimum = {.text = L"<2"};
        return Between(PageOf(parameter), "<span class=\"promptElementText\">", "</span>");
    };
    const ParameterValueSpec nine{.text = L"9"};
    // For a string the limits are lengths in characters, for a number they are the values
    // themselves.
    EXPECT_THAT(sentences({.maximum = nine}),
                ElementsAre("The parameter value must be between &lt;2 and 9 characters long."));
    EXPECT_THAT(sentences({.type = ParameterValueType_Number, .maximum = nine}),
                ElementsAre("Please specify a value between &lt;2 and 9 for this parameter.\n\n"));
    EXPECT_THAT(sentences({}), IsEmpty());
    // The password mask is not stated as a mask, and it suppresses the limits as well.
    EXPECT_THAT(sentences({.editMask = L"password", .maximum = nine}), IsEmpty());
    // With both a mask and limits, only the mask is stated. The format sentence of the type comes
    // first and does not depend on it.
    EXPECT_THAT(sentences({.editMask = L">é", .type = ParameterValueType_Time, .maximum = nine}),
                ElementsAre(R"x(Please enter time parameter in format "Time(hh,mm,ss)".)x",
                            " This parameter has an Edit Mask: &gt;&#233;."));
}

TEST(ParameterPage, ShowsNoValueInAPasswordBoxButOffersThoseOfAFixedPassword)
{
    constexpr char kHead[] = "\r\t\t\t<TR><TD class=\"promptElement\" title=\"Discrete Value\">"
                             "<SPAN class=promptElementText>Discrete Value</SPAN></BR>"
                             "\r\t\t\t<!--dropdown box if default values-->";
    // If the user may type, the box is a password box, left empty, with no dropdown that would
    // reveal the offered values. If not, the dropdown must show them to be of use, and the hidden
    // box starts with the first one, 4711.
    const struct {
        bool allowCustomValues;
        std::string dropdown, box, value;
    } cases[] = {
        {true, "", "password", ""},
        {false,
         "\r\t\t\t\t<SELECT class=\"promptDropDown\" name=\"PIN0SelectValue\" "
         "onClick=\"setSelectedValue(this.form, 'PIN0SelectValue', 'PIN0DiscreteValue')\" "
         "onChange=\"setSelectedValue(this.form, 'PIN0SelectValue', 'PIN0DiscreteValue')\" >"
         "\r\t\t\t\t\t<option Value=\"4711\">4711</option>\r\t\t\t\t\t<option Value=\"0815\">0815</option>"
         "\r\t\t\t\t</SELECT>",
         "hidden", "4711"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.allowCustomValues);
        // The mask is recognized whatever the case of its letters, as the other tests' spellings
        // also show.
        ParameterSpec pin{.name = L"PIN",
                          .editMask = L"PassWord",
                          .allowCustomValues = each.allowCustomValues,
                          .offered = {{.text = L"4711"}, {.text = L"0815"}}};
        EXPECT_THAT(
            Between(PageOf(pin), "<!--Discrete Element-->", "\r\t\t</TABLE>"),
            ElementsAre(kHead + each.dropdown + "\r\t\t\t<INPUT class=\"promptTextBox\" type=\"" + each.box +
                        "\" title=\"Discrete Value\" name=\"PIN0DiscreteValue\" value=\"" + each.value +
                        "\" Maxlength=\"65535\" SIZE=\"40\" onKeyPress=\"checkValue(event)\">\r\t\t\t</TD></TR>"));

        // A range has two boxes, so two offered values in two dropdowns make 4 options when the
        // password is fixed, and none when it can be typed.
        pin.rangeKind = ParameterValueRangeKind_Range;
        const std::string range = PageOf(pin);
        EXPECT_THAT(Between(range, "\"promptTextBox\" type=\"", "\""), ElementsAre(each.box, each.box));
        EXPECT_THAT(Between(range, "Bound\" value=\"", "\""), ElementsAre(each.value, each.value));
        EXPECT_EQ(Options(range).size(), each.allowCustomValues ? 0u : 4u);
    }
}

TEST(ParameterPage, ListsOfferedValuesUpToTheFirstOfAnotherKind)
{
    // The entry without a text is passed over, but the one that is not a single value ends the
    // list, so c is never offered.
    ParameterSpec parameter{.offered = {{.text = L"a", .description = L"<A>"},
                                        {.description = L"no text"},
                                        {.text = L"b"},
                                        {.text = L"1..2", .isSingleValue = false},
                                        {.text = L"c"}}};
    EXPECT_THAT(Options(PageOf(parameter)), ElementsAre("\"a\">a - &lt;A&gt;", "\"b\">b"));
    // With descriptions alone, b has nothing to show and its option is blank, though its value is
    // still sent.
    parameter.displayKind = DefaultValueDisplayKind_Description;
    EXPECT_THAT(Options(PageOf(parameter)), ElementsAre("\"a\">&lt;A&gt;", "\"b\">"));
    {
        // A first value that can't be read as a parameter value is left out, and the list goes on
        // with b.
        const FailCall unreadable("QueryInterface", E_FAIL, {.on = IID_IParameterValue, .nth = 1});
        EXPECT_THAT(Options(PageOf(parameter)), ElementsAre("\"b\">"));
    }
    // If the first value is no single value there is no dropdown, but its text still fills the
    // box.
    EXPECT_THAT(PageOf({.offered = {{.text = L"1 <2", .isSingleValue = false}}}),
                AllOf(Not(HasSubstr("<SELECT")), HasSubstr("value=\"1 &lt;2\"")));
}

TEST(ParameterPage, GivesABooleanItsDropdownAlone)
{
    // True is sent as -1 and false as 0. The third value is a number and no boolean, and it comes
    // out as False although it is not zero.
    const std::string page =
        PageOf({.type = ParameterValueType_Boolean,
                .offered = {{.description = L"<yes>", .value = true}, {.value = false}, {.value = kMorning}}});
    EXPECT_THAT(Options(page), ElementsAre("\"-1\">True - &lt;yes&gt;", "\"0\">False", "\"0\">False"));
    EXPECT_THAT(page, Not(HasSubstr("promptTextBox")));
    // With nothing offered, the dropdown is still written, just without options.
    EXPECT_THAT(PageOf({.type = ParameterValueType_Boolean}),
                HasSubstr("name=\"0DiscreteValue\" onChange=\"return true;\" >\r\t\t\t\t</SELECT>"));
}

TEST(ParameterPage, SpeaksTheContentLanguageAndFormatsForTheWholeLocale)
{
    // A locale identifier holds a sort order besides the language. The German words need only the
    // language, but the text "1,5" is stored for exactly this identifier, so it appears only if
    // the whole of it is passed on.
    constexpr long kPhoneBookOrder = MAKELCID(kGerman, SORT_GERMAN_PHONE_BOOK);
    const auto prompt = MakeParameterPrompt({
        {.type = ParameterValueType_Boolean, .offered = {{.value = true}}},
        {.offered = {{.text = L"1.5", .textInLocale = {{kPhoneBookOrder, L"1,5"}}}}},
    });
    const auto renderer = NewRenderer(CLSID_ParameterFieldsRenderer);
    // The product language alone changes neither the words nor the formats.
    renderer->put_ProductLCID(kGerman);
    EXPECT_THAT(Options(Form(renderer, prompt)), ElementsAre("\"-1\">True", "\"1.5\">1.5"));
    // Same renderer and prompt as before, so the difference comes from the content locale alone.
    renderer->put_ContentLCID(kPhoneBookOrder);
    EXPECT_THAT(Options(Form(renderer, prompt)), ElementsAre("\"-1\">Wahr", "\"1,5\">1,5"));
}

TEST(ParameterPage, ReportsAFailureAsTheChainOfItsSteps)
{
    // Must be alive during the render, since the chain is read from it afterwards.
    const RichErrors richErrors;
    // 1e300 lies far outside the range of a DATE, so the conversion at the bottom of the call path
    // fails.
    const auto prompt = MakeParameterPrompt({{.type = ParameterValueType_Date, .offered = {{.value = 1e300}}}});
    EXPECT_EQ(ResultWithoutMarkup(CLSID_ParameterFieldsRenderer, prompt), E_FAIL);

    std::vector<Failure> chain;
    for (const ErrorLink& link : RichErrors::Chain())
        chain.push_back(link.failure);
    // The chain runs from the outermost step to the cause. The steps all report E_FAIL with their
    // own text, and the original code survives only in the last link, which is compared by its
    // code alone.
    EXPECT_THAT(chain, ElementsAre(Failure{E_FAIL, "getParameters failed"}, Failure{E_FAIL, "getPromptElements failed"},
                                   Failure{E_FAIL, "getDiscrete failed"}, Failure{E_FAIL, "getDropdown failed"},
                                   Failure{E_FAIL, "getDisplayText failed"},
                                   testing::Field(&Failure::code, DISP_E_TYPEMISMATCH)));
}

} // namespace
} // namespace folvane::test
