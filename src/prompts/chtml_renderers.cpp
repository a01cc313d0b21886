/*
 * Builds complete HTML forms for a database logon and for a parameter prompt by filling numbered
 * inserts in fixed templates. Each BuildForm first checks that there is exactly one prompt, then
 * builds the input fields and passes them to WrapInForm, which adds the heading, the hidden event
 * fields and the button. Names that come from the report or connection are escaped before they go
 * into a template.
 */
#include "prompts/chtml_renderers.h"

#include "prompts/connection_names.h"
#include "prompts/parameter_controls.h"
#include "text/encoders.h"
#include "text/formatter.h"

namespace folvane {

namespace {

/// %1 form name, %2 action, %3 control name, %4 kind of prompt, %5 heading, %6 fields, %7 button caption.
/// Hosts read the values from the query, so the method is GET even for a password.
constexpr std::wstring_view kForm = L"\r\n\t<form name=\"%1\" method=\"GET\" action=\"%2\" id =\"%1\">"
                                    L"\r\n\t<INPUT TYPE=\"hidden\" name=TavirelEventTarget value=%3 />"
                                    L"\r\n\t<INPUT TYPE=\"hidden\" name=TavirelEventArgument value=tvprompt=%4 />"
                                    L"%5<br>%6"
                                    L"\r\n\t<INPUT TYPE=\"submit\" value=\"%7\">"
                                    L"\r\n</form>";

/// %1 user label, %2 password label, %3 end of the field names
constexpr std::wstring_view kLogonFields = L"%1 : \r\n\t<INPUT TYPE=\"Text\" name=\"User-%3\" value=\"\"><br>"
                                           L"%2 : \r\n\t<INPUT TYPE=\"Password\" name=\"Password-%3\" value=\"\"><br>";

/// %1 name, %2 report name, %3 input type
constexpr std::wstring_view kParameterField = L"%1 : \r\n\t<INPUT TYPE=\"%3\" name=\"promptex-%2%1\" VALUE=\"\"><br>";

// The fields are inserted as they are, so the caller must already have escaped the names in them.
// The form is named after the control plus a suffix, while the hidden event target carries the
// bare control name.
Bstr WrapInForm(const PromptProperties& properties, std::wstring_view action, std::wstring_view promptKind,
                std::wstring_view heading, std::wstring_view fields)
{
    return Bstr(FillInserts(kForm, Join(properties.controlName, kFormSuffix), action, properties.controlName,
                            promptKind, heading, fields, properties.Text(IDS_OK, 32)));
}

// A range needs two bounds and so does not fit. Of the single values, only numbers and strings are
// typed into a box.
bool FitsOneTextBox(IParameterField& field)
{
    if (Get(field, &IParameterField::get_ValueRangeKind) == ParameterValueRangeKind_Range)
        return false;
    const ParameterValueType type = Get(field, &IParameterField::get_ValueType);
    return IsNumeric(type) || type == ParameterValueType_String;
}

// The box is named after the report and then the field, so the field Region of the report Sales is
// posted as promptex-SalesRegion.
std::wstring BuildParameterField(IParameterField& field)
{
    const Bstr name = Get(field, &IParameterField::get_Name);
    const Bstr reportName = Get(field, &IParameterField::get_ReportName);
    // A field that does not fit leaves just a line break, and the form around it is still written
    // with its button. Both names have been read by then, so an unreadable one fails the form in
    // this case too.
    if (!FitsOneTextBox(field))
        return L"<br>";
    // This form has neither hidden boxes nor drop-downs: every value is typed, so the mask alone decides, whether or
    // not custom values are allowed.
    return FillInserts(kParameterField, Join(Encoded{EscapeHtml, name}), Join(Encoded{EscapeHtml, reportName}),
                       HasPasswordMask(field) ? L"Password" : L"Text");
}

} // namespace

Bstr CSimpleCHtmlDatabaseLogonRenderer::BuildForm(IDatabaseLogonPromptInfo& connections) const
{
    // With no connection or several of them, the empty result stands for "no form", and no
    // connection is read.
    if (Get(connections, &IDatabaseLogonPromptInfo::get_Count) != 1)
        return {};
    const auto connection = Get(connections, &IDatabaseLogonPromptInfo::get_Item, 0);
    const auto bag = Get(connection, &IConnectionInfo::get_Properties);
    const ConnectionNames names =
        ReadConnectionNames(bag.Get(), GetOr(connection, &IConnectionInfo::get_Kind) == ConnectionKind_Named);

    const PromptProperties& properties = Properties();
    // The server and database names together end both field names, so server db1 with database
    // sales gives User-db1sales and Password-db1sales. The host can tell from them which
    // connection the values belong to.
    const std::wstring fields =
        FillInserts(kLogonFields, properties.Text(IDS_USER_ID, 32), properties.Text(IDS_PASSWORD, 32),
                    Join(Encoded{EscapeHtml, names.server}, Encoded{EscapeHtml, names.database}));
    return WrapInForm(properties, m_postbackUrl, L"logon", properties.Text(IDS_DATABASE_LOGON, 32), fields);
}

Bstr CSimpleCHtmlParameterFieldsRenderer::BuildForm(IParameterPromptInfo& parameters) const
{
    if (Get(parameters, &IParameterPromptInfo::get_Count) != 1)
        return {};
    // An item that is not a parameter field does not fail the prompt. The form is then written
    // without any input box.
    const auto field = Query<IParameterField>(Get(parameters, &IParameterPromptInfo::get_Item, 0));
    return WrapInForm(Properties(), m_postbackUrl, L"param", Properties().Text(IDS_PARAMETER_FIELDS, 128),
                      field ? BuildParameterField(*field) : L"");
}

} // namespace folvane
