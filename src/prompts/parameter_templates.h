/*
 * Holds the HTML and script pieces of a parameter form as wide strings with numbered inserts,
 * meant to be nested from the inside out: options fill a drop-down, the drop-down fills a row, and
 * the rows join through `kElementOrder`. One element name must run through all pieces of a
 * parameter: with `p1`, the text box is `p1DiscreteValue`, its drop-down copies `p1SelectValue`
 * into it, and the setting call passes `p1`. The OK button calls `checkSetAndSubmitValues` from
 * `kPageHead`, which needs `setPromptValues` from `kSettingScript`. A failed setting call returns
 * before `isAlreadySubmitted` is set, so the user can correct and resubmit; a second click after
 * success stops.
 */
#pragma once

// The markup of the parameter page, for `FillInserts`. Hosts and their scripts match it, so its line ends, blanks
// and spelling stay. Inserts go in as they are: the caller encodes engine text.

#include <string_view>

namespace folvane::ParameterPromptTemplates {

/// %1 title, %2 script folder, %3 %4 %5 submit statement, %6 %7 form id, %8 language code, %9 message
inline constexpr std::wstring_view kPageHead = L"\r<span class=\"promptMessage\">%9</span><br>"
                                               L"\r<p><hr class=\"promptRuler\">"
                                               L"\r<script language=\"JavaScript\" src=\"%2strings_%8.js\"></script>"
                                               L"\r<script language=\"JavaScript\" src=\"%2prompts.js\"></script>"
                                               L"\r<script language=\"JavaScript\" src=\"%2calendar.js\"></script>"
                                               L"\r<script language=\"JavaScript\">"
                                               L"\rfunction checkSetAndSubmitValues ()"
                                               L"\r{"
                                               L"\r\tvar inform = document.getElementById('%6%7');"
                                               L"\r\tif ( ! setPromptValues ( inform ) )"
                                               L"\r\t\treturn; "
                                               L"\r\t%3%4%5; "
                                               L"\r}"
                                               L"\r</script> "
                                               L"\r<p><span class=\"promptMessage\">%1</span><p>\n";

/// %1 caption
inline constexpr std::wstring_view kOkButton =
    L"\r<P>"
    L"\r<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"
    L"\r\t<tr><td align=center>"
    L"\r\t\t<INPUT class=\"promptButton\" align=\"center\" type=\"button\" title=\"%1\" "
    L"value=\"&nbsp;&nbsp;&nbsp;&nbsp;%1&nbsp;&nbsp;&nbsp;&nbsp;\"    onClick=\"checkSetAndSubmitValues()\">"
    L"\r\t</td></tr>"
    L"\r</table>\n";

/// %1 element name, %2 options
inline constexpr std::wstring_view kBooleanRow =
    L"\r\t\t\t<TR><TD class=\"promptElement\" >"
    L"\r\t\t\t\t<SELECT class=\"promptDropDown\" name=\"%1DiscreteValue\" onChange=\"return true;\" >%2"
    L"\r\t\t\t\t</SELECT>"
    L"\r\t\t\t</TD></TR>";

/// %1 %5 form id, %2 text box name, %3 page folder, %4 image folder, %6 alternate text
inline constexpr std::wstring_view kDateCalendarLink =
    L"\r\t\t\t\t<A HREF=\"javascript:doNothing()\" onClick=\"DateTimeFormat=false;setDateField('%1%5', '%2');"
    L"\r\t\t\t\ttop.newWin = "
    L"window.open('%3calendar.html','cal','resizable=yes,dependent=yes,width=230,height=240,screenX=200,screenY=300,"
    L"titlebar=yes')\">"
    L"\r\t\t\t\t<IMG SRC=\"%4calendar.gif\" ALT=\"%6\" BORDER=0></A>\n";

/// As kDateCalendarLink.
inline constexpr std::wstring_view kDateTimeCalendarLink =
    L"\r\t\t\t\t<A HREF=\"javascript:doNothing()\" onClick=\"DateTimeFormat=true;setDateField('%1%5', '%2');"
    L"\r\t\t\t\ttop.newWin = "
    L"window.open('%3calendar.html','cal','resizable=yes,dependent=yes,width=230,height=240,screenX=200,screenY=300,"
    L"titlebar=yes')\">"
    L"\r\t\t\t\t<IMG SRC=\"%4calendar.gif\" ALT=\"%6\" BORDER=0></A>\n";

/// %1 sentence
inline constexpr std::wstring_view kFormatSentenceRow = L"\r\t\t\t<!--date/datetime/time format sentence-->"
                                                        L"\r\t\t\t<TR><TD class=\"promptElement\">"
                                                        L"\r\t\t\t\t<span class=\"promptElementText\">%1</span>"
                                                        L"\r\t\t\t</TD></TR>";

/// %1 drop-down, %2 unused, %3 initial value, %4 Add button, %5 calendar link, %6 element name, %7 box type, %8 label
inline constexpr std::wstring_view kDiscreteRow =
    L"\r\t\t\t<!--Discrete Element-->"
    L"\r\t\t\t<TR><TD class=\"promptElement\" title=\"%8\"><SPAN class=promptElementText>%8</SPAN></BR>"
    L"\r\t\t\t<!--dropdown box if default values-->%1"
    L"\r\t\t\t<INPUT class=\"promptTextBox\" type=\"%7\" title=\"%8\" name=\"%6DiscreteValue\" value=\"%3\" "
    L"Maxlength=\"65535\" SIZE=\"40\" onKeyPress=\"checkValue(event)\">%5%4"
    L"\r\t\t\t</TD></TR>";

/// %1 options, %2 element name
inline constexpr std::wstring_view kDiscreteDropdown =
    L"\r\t\t\t\t<SELECT class=\"promptDropDown\" name=\"%2SelectValue\" onClick=\"setSelectedValue(this.form, "
    L"'%2SelectValue', '%2DiscreteValue')\" onChange=\"setSelectedValue(this.form, '%2SelectValue', "
    L"'%2DiscreteValue')\" >%1"
    L"\r\t\t\t\t</SELECT>";

/// As kDiscreteDropdown.
inline constexpr std::wstring_view kLowerBoundDropdown =
    L"\r\t\t\t\t<SELECT class=\"promptDropDown\" name=\"%2SelectLowerBound\" onClick=\"setSelectedValue(this.form, "
    L"'%2SelectLowerBound', '%2LowerBound')\" onChange=\"setSelectedValue(this.form, '%2SelectLowerBound', "
    L"'%2LowerBound')\" >%1"
    L"\r\t\t\t\t</SELECT>";

/// As kDiscreteDropdown.
inline constexpr std::wstring_view kUpperBoundDropdown =
    L"\r\t\t\t\t<SELECT class=\"promptDropDown\" name=\"%2SelectUpperBound\" onClick=\"setSelectedValue(this.form, "
    L"'%2SelectUpperBound', '%2UpperBound')\" onChange=\"setSelectedValue(this.form, '%2SelectUpperBound', "
    L"'%2UpperBound')\" >%1"
    L"\r\t\t\t\t</SELECT>";

/// %1 value, %2 label
inline constexpr std::wstring_view kOption = L"\r\t\t\t\t\t<option Value=\"%1\">%2</option>";

/// %1 element name
inline constexpr std::wstring_view kHiddenField = L"\r<INPUT TYPE=\"Hidden\" NAME=\"promptex-%1\" VALUE=\"\">";

/// %1 hidden fields, %2 setting calls
inline constexpr std::wstring_view kSettingScript = L"\r<!-- hidden fields -->%1 "
                                                    L"\r<!-- setting functions for each parameter -->"
                                                    L"\r<script>"
                                                    L"\rvar isAlreadySubmitted = false;"
                                                    L"\rfunction setPromptValues ( inform )"
                                                    L"\r{%2"
                                                    L"\r\tif ( isAlreadySubmitted )"
                                                    L"\r\t\treturn false;"
                                                    L"\r\tisAlreadySubmitted = true;"
                                                    L"\r\treturn true;"
                                                    L"\r}"
                                                    L"\r</script>\n";

/// %1 element name, %2 button caption, %3 list tooltip, %4 button tooltip
inline constexpr std::wstring_view kListBox =
    L"\r\t\t\t<!--ListBox-->"
    L"\r\t\t\t<TR><TD class=\"promptElement\"><HR class=\"promptRuler\"></TD></TR>"
    L"\r\t\t\t<TR><TD class=\"promptElement\">"
    L"\r\t\t\t\t<table border=0>"
    L"\r\t\t\t\t\t<tr>"
    L"\r\t\t\t\t\t\t<td rowspan=2>"
    L"\r\t\t\t\t\t\t\t<select class=\"promptListBox\" title=\"%3\" name=\"%1ListBox\" size=\"6\" width=\"400\" "
    L"style=\"width:400;\" MULTIPLE></select>"
    L"\r\t\t\t\t\t\t</td>"
    L"\r\t\t\t\t\t\t<td valign=top>&nbsp;</td>"
    L"\r\t\t\t\t\t</tr>"
    L"\r\t\t\t\t\t<tr><td valign=bottom>"
    L"\r\t\t\t\t\t\t<input class=\"promptButton\" type=button value=\"%2\" title=\"%4\" "
    L"onclick=\"removeFromListBox(this.form, '%1');\">"
    L"\r\t\t\t\t\t</td></tr>"
    L"\r\t\t\t\t</table>"
    L"\r\t\t\t</TD></TR>\n";

/// %1 element name, %2 type code
inline constexpr std::wstring_view kSetMultipleValues =
    L"\r\tif(!setPromptMultipleValue(inform, '%2', '%1')) return false;";

/// As kSetMultipleValues.
inline constexpr std::wstring_view kSetRangeValue = L"\r\tif(!setPromptRangeValue(inform,'%2', '%1')) return false;";

/// As kSetMultipleValues.
inline constexpr std::wstring_view kSetSingleValue = L"\r\tif(!setPromptSingleValue(inform,'%2', '%1')) return false;";

/// %1 discrete row, %2 range rows, %3 list box, %4 NULL check box, %5 ruler
inline constexpr std::wstring_view kElementOrder = L"%1%5%2%3%4";

/// %1 name, %2 report, %3 prompt text, %4 range or edit mask row, %5 value elements, %6 format row
inline constexpr std::wstring_view kParameterBlock =
    L"\r<fieldset style=\"border-style:none\"><TABLE class=\"promptBorder\" WIDTH=\"100%\" CELLSPACING=\"0\" "
    L"CELLPADDING=\"1\" BORDER=\"0\">"
    L"\r\t<TR><TD class=\"promptHeader\"><legend>&nbsp;&nbsp;%1&nbsp;%2</legend></TD></TR>"
    L"\r\t<TR><TD>"
    L"\r\t\t<TABLE WIDTH=\"100%\" BORDER=\"0\" CELLPADDING=\"5\" CELLSPACING=\"0\">"
    L"\r\t\t\t<TR><TD class=\"promptElement\">"
    L"\r\t\t\t\t<span class=\"promptingText\">%3</span>"
    L"\r\t\t\t</TD></TR>%6%4%5"
    L"\r\t\t</TABLE>"
    L"\r\t</TD></TR>"
    L"\r</TABLE></fieldset>"
    L"\r<P>\n";

/// %1 label, %2 drop-down, %3 initial value, %4 calendar link, %5 check box text, %6 element name, %7 box type
inline constexpr std::wstring_view kLowerBoundRow =
    L"\r\t\t\t<!--Lower Range Element-->"
    L"\r\t\t\t<TR><TD class=\"promptElement\" title=\"%1\">"
    L"\r\t\t\t\t<span class=\"promptElementText\">%1</span><br>%2 "
    L"\r\t\t\t\t<input class=\"promptTextBox\" type=\"%7\" title=\"%1\" name=\"%6LowerBound\" value=\"%3\" "
    L"MaxLength=\"65535\" size=\"40\" onKeyPress=\"checkValue(event)\">%4"
    L"\r\t\t\t\t<br>"
    L"\r\t\t\t\t<input class=\"promptCheckBox\" type=\"CHECKBOX\" name=\"%6LowerCheck\" checked value=\"ON\">"
    L"\r\t\t\t\t<span class=\"promptElementText\">%5</span>"
    L"\r\t\t\t</TD></TR>\n";

/// As kLowerBoundRow.
inline constexpr std::wstring_view kUpperBoundRow =
    L"\r\t\t\t<!--Upper Range Element-->"
    L"\r\t\t\t<TR><TD class=\"promptElement\" title=\"%1\"><span class=\"promptElementText\">%1</span><br>%2 "
    L"\r\t\t\t\t<input class=\"promptTextBox\" type=\"%7\" title=\"%1\" name=\"%6UpperBound\" value=\"%3\" "
    L"MaxLength=\"65535\" size=\"40\" onKeyPress=\"checkValue(event)\">%4 "
    L"\r\t\t\t\t<br>"
    L"\r\t\t\t\t<input class=\"promptCheckBox\" type=\"CHECKBOX\" name=\"%6UpperCheck\" checked value=\"ON\">"
    L"\r\t\t\t\t<span class=\"promptElementText\">%5</span>"
    L"\r\t\t\t</TD></TR>\n";

/// %1 element name, %2 %3 check box texts, %4 Add button
inline constexpr std::wstring_view kNoBoundRow =
    L"\r\t\t\t<!--Range Add button and checkboxes-->"
    L"\r\t\t\t<TR><TD class=\"promptElement\">"
    L"\r\t\t\t\t<input class=\"promptCheckBox\" type=\"CHECKBOX\" name=\"%1NoLowerBoundCheck\"  value=\"ON\" "
    L"onclick=\"disableBoundCheck(0, this.form, '%1')\">"
    L"\r\t\t\t\t<span class=\"promptElementText\">%2</span>&nbsp;&nbsp;&nbsp;"
    L"\r\t\t\t\t<input class=\"promptCheckBox\" type=\"CHECKBOX\" name=\"%1NoUpperBoundCheck\" value=\"ON\" "
    L"onclick=\"disableBoundCheck(1, this.form, '%1')\">"
    L"\r\t\t\t\t<span class=\"promptElementText\">%3</span>&nbsp;&nbsp;&nbsp;%4"
    L"\r\t\t\t</TD></TR>\n";

/// %1 type code, %2 element name, %3 caption, %4 tooltip
inline constexpr std::wstring_view kAddRangeButton =
    L"\r\t\t\t\t<input class=\"promptButton\" type=button title=\"%4\" value=\"&nbsp;&nbsp;%3&nbsp;&nbsp;\" "
    L"onclick=\"addPromptRangeValue(this.form,'%1', '%2');\">";

/// As kAddRangeButton.
inline constexpr std::wstring_view kAddDiscreteButton =
    L"\r\t\t\t\t<input class=\"promptButton\" type=button title=\"%4\" value=\"&nbsp;&nbsp;%3&nbsp;&nbsp;\" "
    L"onclick=\"addPromptDiscreteValue(this.form,'%1', '%2');\">";

/// %1 sentence
inline constexpr std::wstring_view kSentenceRow = L"\r\t\t\t<!--range propmt or edit mask sentense-->"
                                                  L"\r\t\t\t<TR><TD class=\"promptElement\">"
                                                  L"\r\t\t\t\t<span class=\"promptElementText\">%1</span>"
                                                  L"\r\t\t\t</TD></TR>";

// Takes no inserts and is itself the %5 of `kElementOrder`. That order string is `%1%5%2%3%4`, so
// the ruler lands directly after the discrete row and before the range rows, although its number
// is the last. `kListBox` already starts with the same ruler row, so a ruler placed straight
// before a list box would draw two lines.
inline constexpr std::wstring_view kRuler =
    L"\r\t\t\t<!--Ruler-->"
    L"\r\t\t\t<TR><TD class=\"promptElement\"><HR class=\"promptRuler\"></TD></TR>";

/// %1 element name, %2 check box text
inline constexpr std::wstring_view kNullCheckBox =
    L"\r\t\t\t<!--Set Null CheckBox-->"
    L"\r\t\t\t<TR><TD class=\"promptElement\" >"
    L"\r\t\t\t\t<input class=\"promptCheckBox\" type=\"CHECKBOX\" name=\"%1NULL\"  value=\"ON\">%2 "
    L"\r\t\t\t</TD></TR>";

} // namespace folvane::ParameterPromptTemplates
