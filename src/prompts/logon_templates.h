#pragma once

// The markup of the logon form, for `FillInserts`. Hosts and their scripts match it, so its line ends, blanks
// and spelling stay. Inserts go in as they are: the caller encodes engine text.

#include <string_view>

namespace folvane::LogonTemplates {

/// %1 heading, %2 script folder, %3 %4 %5 submit statement, %6 message
inline constexpr std::wstring_view kHead =
    L"\n"
    L"\r\t<span class=\"promptMessage\">%6</span><br>\r\t<p><hr class=\"promptRuler\"><!-- logon fields  -->\n"
    L"<script language=\"JavaScript\" src=\"%2prompts.js\"></script>\n"
    L"<span class=\"promptMessage\">%1</span><p>\n"
    L"<SCRIPT language=\"JavaScript\">\n"
    L"    function checkSetAndSubmitValues ()\n"
    L"    {\n"
    L"        %3%4%5; \n"
    L"    }\n"
    L"</SCRIPT>\n\n";

/// %1 server, %2 database, %3 server label. Leaves its tables open for kConnectionRows.
inline constexpr std::wstring_view kConnectionHeader =
    L"\n"
    L"<fieldset style=\"border-style: none;\">\n"
    L"<legend style=\"display:none;\">%1 - %2</legend>\n"
    L"    <table class=\"promptBorder\" width=\"100%\" cellspacing=1 cellpadding=0 border=0>\n"
    L"        <tr><td class=\"promptHeader\">&nbsp;&nbsp;%1 - %2</td></tr> \n"
    L"        <tr><td class=\"promptElement\">\n"
    L"            <table border=\"0\" cellpadding=\"5\" cellspacing=\"0\">\n"
    L"                <tbody>\n"
    L"                <tr><td><span class=\"promptingText\">%3</span></td>\n"
    L"                    <td><span class=\"promptingText\">%1</span></td>\n"
    L"                </tr>\n";

/// %1 unused, %2 database, %3 database label, %4 user label, %5 password label, %6 end of the field names
inline constexpr std::wstring_view kConnectionRows =
    L"            <tr><td><span class=\"promptingText\">%3</span></td>\n"
    L"                    <td><span class=\"promptingText\">%2</span></td>\n"
    L"                </tr>\n"
    L"                <tr><td><span class=\"promptingText\">%4</span></td>\n"
    L"                    <td><input class=\"promptTextBox\" title=\"%4\" name=\"User-%6\" value=\"\" "
    L"maxlength=\"255\" size=\"40\" onkeypress=\"checkValue(event)\" type=\"text\"></td>\n"
    L"                </tr>\n"
    L"                <tr><td><span class=\"promptingText\">%5</span></td>\n"
    L"                    <td><input class=\"promptTextBox\" title=\"%5\" name=\"Password-%6\" value=\"\" "
    L"maxlength=\"255\" size=\"40\" onkeypress=\"checkValue(event)\" type=\"password\"></td>\n"
    L"                </tr>\n"
    L"\t\t\t\t</tbody>\n"
    L"            </table>\n"
    L"        </td></tr>\n"
    L"    </table> \n"
    L"</fieldset>\n";

/// %1 connection blocks, %2 button caption, %3 name of the first field
inline constexpr std::wstring_view kFoot =
    L"\n"
    L"%1\n"
    L"<P>\n"
    L"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">\n"
    L"    <tr>\n"
    L"        <td align=center>\n"
    L"            <INPUT class=\"promptButton\" align=\"center\" type=\"button\" title=\"%2\" "
    L"value=\"&nbsp;&nbsp;&nbsp;&nbsp;%2&nbsp;&nbsp;&nbsp;&nbsp;\"             "
    L"onClick=\"checkSetAndSubmitValues()\">\n"
    L"        </td>\n"
    L"    </tr>\n"
    L"</table>\n"
    L"<SCRIPT>\n"
    L"    if (document.getElementById('%3')) \n"
    L"        document.getElementById('%3').focus();\n"
    L"</SCRIPT>\n\n";

} // namespace folvane::LogonTemplates
