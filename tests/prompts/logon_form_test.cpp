/*
 * Checks the HTML logon page: its text as a whole, how a connection's kind decides which
 * properties name it, and how skipped connections affect the blocks around them. LogonForm renders
 * a list of connection specs with a fresh renderer, and the tests look for pieces of the result.
 * The same properties also build the names of the input boxes, which the script at the end uses to
 * set the focus.
 */
#include "prompt_support.h"

namespace folvane::test {
namespace {

using testing::AllOf;

// Holds both pairs of names, so that the output shows which pair the renderer chose: S-1 and D
// lead to the suffix S1D, Q and T to QT.
const std::vector<NamedValue> kAllNames{
    {L"Server Name", L"S-1"}, {L"Database Name", L"D"}, {L"QE_ServerDescription", L"Q"}, {L"QE_DatabaseType", L"T"}};

std::string LogonForm(const std::vector<ConnectionSpec>& connections, REFCLSID clsid = CLSID_DatabaseLogonRenderer)
{
    return Form(NewRenderer(clsid), MakeLogonPrompt(connections));
}

TEST(LogonForm, IsHeadBlockButtonAndFocusScript)
{
    const auto renderer = NewRenderer(CLSID_DatabaseLogonRenderer);
    Put(renderer, &IPromptInfoRenderer::put_CommandPrefix, L"post('");
    Put(renderer, &IPromptInfoRenderer::put_CommandSuffix, L"')");
    // With a null prefix the script's path begins at "js/".
    renderer->put_ResourcePrefix(nullptr);
    renderer->put_ContentLCID(kGerman);
    // The values are escaped where they are shown, but lose all but their letters and digits in
    // the box names: a<b&c, "D" and Q 1' together give abcDQ1.
    const auto prompt = MakeLogonPrompt(
        {{.properties = {{L"Server Name", L"a<b&c"}, {L"Database Name", L"\"D\""}, {L"ReportName", L"Q 1'"}}}});

    // The separate " " pieces are blanks at the end of a line, which would be easy to lose inside
    // the raw text. German changes the title and the labels of the two boxes, while the
    // introduction and the property labels stay as they are.
    EXPECT_EQ(Form(renderer, prompt),
              "\n\r\t<span class=\"promptMessage\">The report you requested requires further information.</span><br>"
              "\r\t"
              R"html(<p><hr class="promptRuler"><!-- logon fields  -->
<script language="JavaScript" src="js/prompts.js"></script>
<span class="promptMessage">Datenbankanmeldung</span><p>
<SCRIPT language="JavaScript">
    function checkSetAndSubmitValues ()
    {
        post('logon');)html"
              " "
              R"html(
    }
</SCRIPT>



<fieldset style="border-style: none;">
<legend style="display:none;">a&lt;b&amp;c - &quot;D&quot;</legend>
    <table class="promptBorder" width="100%" cellspacing=1 cellpadding=0 border=0>
        <tr><td class="promptHeader">&nbsp;&nbsp;a&lt;b&amp;c - &quot;D&quot;</td></tr>)html"
              " "
              R"html(
        <tr><td class="promptElement">
            <table border="0" cellpadding="5" cellspacing="0">
                <tbody>
                <tr><td><span class="promptingText">Server Name</span></td>
                    <td><span class="promptingText">a&lt;b&amp;c</span></td>
                </tr>
            <tr><td><span class="promptingText">Database Name</span></td>
                    <td><span class="promptingText">&quot;D&quot;</span></td>
                </tr>
                <tr><td><span class="promptingText">Benutzer</span></td>
                    <td><input class="promptTextBox" title="Benutzer" name="User-abcDQ1" value="" maxlength="255" size="40" onkeypress="checkValue(event)" type="text"></td>
                </tr>
                <tr><td><span class="promptingText">Kennwort</span></td>
                    <td><input class="promptTextBox" title="Kennwort" name="Password-abcDQ1" value="" maxlength="255" size="40" onkeypress="checkValue(event)" type="password"></td>
                </tr>
)html"
              "\t\t\t\t</tbody>\n            </table>\n        </td></tr>\n    </table> \n</fieldset>\n"
              R"html(
<P>
<table width="100%" cellspacing="0" cellpadding="0" border="0">
    <tr>
        <td align=center>
            <INPUT class="promptButton" align="center" type="button" title="OK" value="&nbsp;&nbsp;&nbsp;&nbsp;OK&nbsp;&nbsp;&nbsp;&nbsp;"             onClick="checkSetAndSubmitValues()">
        </td>
    </tr>
</table>
<SCRIPT>
)html"
              "    if (document.getElementById('User-abcDQ1')) \n"
              "        document.getElementById('User-abcDQ1').focus();\n</SCRIPT>\n\n");
}

TEST(LogonForm, NamesAConnectionByItsKind)
{
    const auto named = AllOf(HasSubstr("\"User-S1D\""), HasSubstr(">Server Name<"), HasSubstr(">Database Name<"));
    const auto described =
        AllOf(HasSubstr("\"User-QT\""), HasSubstr(">Server Description<"), HasSubstr(">Database Type<"));
    const ConnectionSpec six{.kind = ConnectionKind(6), .properties = kAllNames};

    EXPECT_THAT(LogonForm({six}), named);
    // The simple cHTML form names the very same connection by description and type.
    EXPECT_THAT(LogonForm({six}, CLSID_SimpleCHtmlDatabaseLogonRenderer), HasSubstr("\"User-QT\""));
    EXPECT_THAT(LogonForm({{.kind = ConnectionKind(99), .properties = kAllNames}}), described);
    // A kind that can't be read is treated like the unknown 99 and does not fail the form. The
    // fault lasts to the end of the test, so this check comes last.
    const FailCall unknown("get_Kind");
    EXPECT_THAT(LogonForm({six}), described);
}

TEST(LogonForm, SkipsConnectionsAndSeparatesBlocksByIndex)
{
    const ConnectionSpec skipped{.skipText = L""};
    // The blocks shown have index 1 and 2 of 0 to 3. A break follows each of them because neither
    // has the last index, even though nothing is shown after the second. No break stands for the
    // skipped first one, and the focus goes to the first block that is shown.
    EXPECT_THAT(LogonForm({skipped, {.properties = kAllNames}, {}, skipped}),
                AllOf(HasSubstr("</SCRIPT>\n\n\n\n<fieldset"), HasSubstr("</fieldset>\n<br>\n<fieldset"),
                      HasSubstr("</fieldset>\n<br>\n<P>"), HasSubstr("('User-S1D').focus()")));
    // With no block left, the page still has its button, and the focus script looks for an empty
    // name.
    EXPECT_THAT(LogonForm({skipped}),
                AllOf(HasSubstr(" logon; \n    }\n</SCRIPT>\n\n\n\n<P>"), HasSubstr("('').focus()")));
}

} // namespace
} // namespace folvane::test
