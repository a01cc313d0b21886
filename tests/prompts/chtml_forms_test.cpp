/*
 * Checks the plain forms that the two cHTML renderers write for a database logon and for report
 * parameters. Each test builds a prompt from specs, lets Form render it and compares the entire
 * text, or asks ResultWithoutMarkup for the result code where nothing may be written. Renderers
 * that are asked for other than one prompt succeed with no output.
 */
#include "prompt_support.h"

namespace folvane::test {
namespace {

TEST(CHtmlForms, LogonFormPostsBackToItsControl)
{
    const auto renderer = Create<ISimpleCHtmlDatabaseLogonRenderer>(CLSID_SimpleCHtmlDatabaseLogonRenderer);
    Put(renderer, &IPromptInfoRenderer::put_ControlName, L"v1");
    Put(renderer, &ISimpleCHtmlDatabaseLogonRenderer::put_PostbackURL, L"view?a=%1&b");
    renderer->put_ContentLCID(kGerman);
    // A skip text with characters in it does not drop the connection; only its fields' names and
    // values matter here.
    const auto prompt = MakeLogonPrompt(
        {{.skipText = L"x",
          .properties = {{L"Server Name", L"S-\""}, {L"Database Name", L"<D"}, {L"ReportName", L"R"}}}});

    // The field names join server and database, with quotes and brackets escaped and not removed,
    // and leave out the report name. The "%1" in the postback URL is kept as it is and not taken
    // for a placeholder.
    EXPECT_EQ(Form(renderer, prompt),
              "\r\n\t<form name=\"v1TavirelForm\" method=\"GET\" action=\"view?a=%1&b\" id =\"v1TavirelForm\">"
              "\r\n\t<INPUT TYPE=\"hidden\" name=TavirelEventTarget value=v1 />"
              "\r\n\t<INPUT TYPE=\"hidden\" name=TavirelEventArgument value=tvprompt=logon />Datenbankanmeldung<br>"
              "Benutzer : \r\n\t<INPUT TYPE=\"Text\" name=\"User-S-&quot;&lt;D\" value=\"\"><br>"
              "Kennwort : \r\n\t<INPUT TYPE=\"Password\" name=\"Password-S-&quot;&lt;D\" value=\"\"><br>"
              "\r\n\t<INPUT TYPE=\"submit\" value=\"OK\">\r\n</form>");
}

TEST(CHtmlForms, ParameterFormHasAFieldOnlyForASingleTextOrNumber)
{
    // Wraps the expected fields in the constant rest of the form, so each call below compares the
    // whole output of a fresh renderer.
    const auto expectFields = [](const ParameterSpec& parameter, const std::string& fields) {
        EXPECT_EQ(
            Form(NewRenderer(CLSID_SimpleCHtmlParameterFieldsRenderer), MakeParameterPrompt({parameter})),
            "\r\n\t<form name=\"TavirelForm\" method=\"GET\" action=\"\" id =\"TavirelForm\">"
            "\r\n\t<INPUT TYPE=\"hidden\" name=TavirelEventTarget value= />"
            "\r\n\t<INPUT TYPE=\"hidden\" name=TavirelEventArgument value=tvprompt=param />Parameter Field(s)<br>" +
                fields + "\r\n\t<INPUT TYPE=\"submit\" value=\"OK\">\r\n</form>");
    };
    // The box is named after the report and then the parameter: "R and N<1> give promptex-"RN<1>,
    // escaped.
    for (const auto type : {ParameterValueType_Number, ParameterValueType_Currency, ParameterValueType_String}) {
        expectFields({.name = L"N<1>", .reportName = L"\"R", .type = type},
                     "N&lt;1&gt; : \r\n\t<INPUT TYPE=\"Text\" name=\"promptex-&quot;RN&lt;1&gt;\" VALUE=\"\"><br>");
    }
    expectFields({.name = L"PIN", .editMask = L"Password", .rangeKind = ParameterValueRangeKind_DiscreteAndRange},
                 "PIN : \r\n\t<INPUT TYPE=\"Password\" name=\"promptex-PIN\" VALUE=\"\"><br>");
    // This form cannot offer the report's own values, so the user types the value here too.
    expectFields({.name = L"PIN", .editMask = L"Password", .allowCustomValues = false, .offered = {{.text = L"4711"}}},
                 "PIN : \r\n\t<INPUT TYPE=\"Password\" name=\"promptex-PIN\" VALUE=\"\"><br>");
    // Dates and pure ranges get no box, only the line break, while a kind that also allows a
    // discrete value does get one, as above.
    expectFields({.type = ParameterValueType_Date}, "<br>");
    expectFields({.rangeKind = ParameterValueRangeKind_Range}, "<br>");
    // From here to the end of the test no item passes as a parameter field, and then even the line
    // break is gone.
    const RefuseInterface foreign(IID_IParameterField);
    expectFields({}, "");
}

TEST(CHtmlForms, ParameterFormFailsWhereItCannotTellAPasswordBox)
{
    // A text box in its place would show the secret as it is typed.
    const auto prompt = MakeParameterPrompt({{.name = L"PIN", .editMask = L"password"}});
    const FailCall unreadable("get_EditMask", E_ACCESSDENIED);
    EXPECT_EQ(ResultWithoutMarkup(CLSID_SimpleCHtmlParameterFieldsRenderer, prompt), E_ACCESSDENIED);
}

TEST(CHtmlForms, ServeExactlyOnePrompt)
{
    // Both none and two count as success, so a caller can't tell from the code alone that no form
    // was written.
    for (const size_t count : {0, 2}) {
        EXPECT_EQ(ResultWithoutMarkup(CLSID_SimpleCHtmlDatabaseLogonRenderer,
                                      MakeLogonPrompt(std::vector<ConnectionSpec>(count))),
                  S_OK);
        EXPECT_EQ(ResultWithoutMarkup(CLSID_SimpleCHtmlParameterFieldsRenderer,
                                      MakeParameterPrompt(std::vector<ParameterSpec>(count))),
                  S_OK);
    }
}

} // namespace
} // namespace folvane::test
