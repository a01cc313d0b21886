/*
 * Holds the fixed pieces of a dialog page, whose numbered marks are filled by position. The page
 * start opens a form and an outer table, and the blocks add whole rows to it. The submit script
 * finds controls by name, so isRange, from, to and exportformat must match between the pieces; its
 * null tests let a dialog leave a block out. A range from 5 to 3 raises the alert, 3 to 3 passes.
 * isValidNumber, toggleRangeFields and checkDisableRange are called but not defined here, so the
 * script file must supply them. Inserts within single quotes must arrive encoded.
 */
#pragma once

// The markup of the dialog pages, for `FillInserts`. Hosts rely on it as it is, mixed case included.

#include <string_view>

namespace folvane::DialogTemplates {

/// Title, style sheet, script file, page-range alert, format alert, submit statement.
inline constexpr std::wstring_view kPageStart =
    L"<HTML><HEAD><TITLE>%1</TITLE>\r"
    L"<link rel='stylesheet' type='text/css' href='%2'>"
    L"<script type='text/javascript' src='%3'></script>"
    L"<script type='text/javascript'>"
    L"function checkValuesAndSubmit() {"
    L"if (document.forms['dlgform'].isRange != null && document.forms['dlgform'].isRange[1].checked) {"
    L"if (!isValidNumber(document.forms['dlgform'].from.value) "
    L"|| !isValidNumber(document.forms['dlgform'].to.value) "
    L"|| (parseInt(document.forms['dlgform'].from.value, 10) > parseInt(document.forms['dlgform'].to.value, 10))) {"
    L"alert('%4');return;} } "
    L"if (document.forms['dlgform'].exportformat != null && document.forms['dlgform'].exportformat.value == '') {"
    L"alert('%5');return;} %6} </script></head>"
    L"<body class='tvexportpage' bottommargin='5' topmargin='5' onload='checkDisableRange();'>"
    L"<form name='dlgform'>"
    L"<TABLE cellspacing='0' cellpadding='0' width='100%' height='100%' valign='bottom' halign='center' border='0'>";

// Closes the outer table, form, body and document that `kPageStart` opened, in reverse order. Each
// block in between must therefore close its own rows, cells and inner tables, or these end tags
// would no longer pair with their openings.
inline constexpr std::wstring_view kPageEnd = L"</TABLE></form></body></html>\r\n";

/// The control name, then an argument that begins inside the script string and ends outside it.
inline constexpr std::wstring_view kPostBack =
    L"\twindow.opener.document.getElementById('%1TavirelForm').target = '_self';\r\t"
    L"window.opener.TavirelEvent('%1','%2);window.close();\r";

/// The URL as a script expression.
inline constexpr std::wstring_view kNavigation = L"\twindow.location = %1;\r";

/// "OK", "Cancel".
inline constexpr std::wstring_view kButtons =
    L"<TR valign='top'><TD align='right'>"
    L"<input class='tvexportbutton' type='button' value='%1' onclick='checkValuesAndSubmit();'/>&nbsp;&nbsp;"
    L"<input class='tvexportbutton' type='button' value='%2' onclick='window.close();'/></TD></TR>";

// A complete row with its own cell, because it is placed directly in the outer table, between
// blocks.
inline constexpr std::wstring_view kRuler = L"<TR><TD><hr class='tvexportruler'></TD></TR>";

/// "Page Range:", "All", "Pages:", "From:", "To:".
inline constexpr std::wstring_view kPageRangeRows =
    L"<TR><TD align='left'><table width='100%' border='0'>"
    L"<tr><td width='35%'><span class='tvexportmessage'>%1</span></td><td width='65%' align='left'>"
    L"<input type='radio' id='radio1' checked name='isRange' value='all' onclick='return toggleRangeFields(this);'/>"
    L"<span class='tvexportmessage'><label for='radio1'>%2</label></span></td></tr>"
    L"<tr><td rowspan='2'>&nbsp;</td><td align='left'>"
    L"<input type='radio' id='radio2' name='isRange' value='selection' onclick='return toggleRangeFields(this);'/>"
    L"<span class='tvexportmessage'><label for='radio2'>%3</label></span></td></tr>"
    L"<tr><td>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"
    L"<span class='tvexportmessage'><label for='from'>%4</label></span>&nbsp;&nbsp;"
    L"<input class='tvexporttextbox' type='text' width='20' size='6' maxlength='6' name='from' value='1'>&nbsp;&nbsp;"
    L"<span class='tvexportmessage'><label for='to'>%5</label></span>&nbsp;&nbsp;"
    L"<input class='tvexporttextbox' type='text' width='20' size='6' maxlength='6' name='to' value='1'>"
    L"</td></tr></table></TD></TR>";

/// "Record Range:", "All", "Currently Visible".
inline constexpr std::wstring_view kRecordRangeRows =
    L"<TR><TD align='left'><table width='100%' border='0'>"
    L"<tr><td width='35%'><span class='tvexportmessage'>%1</span></td><td width='65%' align='left'>"
    L"<input type='radio' id='radio1' name='isRecRange' value='all' />"
    L"<span class='tvexportmessage'><label for='radio1'>%2</label></span></td></tr>"
    L"<tr><td rowspan='2'>&nbsp;</td><td align='left'>"
    L"<input type='radio' id='radio2' checked name='isRecRange' value='selection' />"
    L"<span class='tvexportmessage'><label for='radio2'>%3</label></span></td></tr></table></TD></TR>";

/// "To Print:" and the two steps.
inline constexpr std::wstring_view kPrintInstructions =
    L"<TR><TD><table>"
    L"<tr><td><span class='tvexportmessage'>%1</span></td></tr>"
    L"<tr><td><span class='tvexportmessage'>%2</span></td></tr>"
    L"<tr><td><span class='tvexportmessage'>%3</span></td></tr></table></TD></TR>";

/// "File Format:", further attributes of the list.
inline constexpr std::wstring_view kFormatListStart =
    L"<TR><TD align='left'><table width='100%' border='0'>"
    L"<tr><td width='35%'><span class='tvexportmessage'><label for='exportformatlist'>%1</label></span></td>"
    L"<td align='left' width='65%' class='tvexportselect'>"
    L"<select id='exportformatlist' class='tvexportselect' name='exportformat'%2>";

// Ends what `kFormatListStart` leaves open: the list, its cell and row, the inner table, then the
// cell and row of the outer table. The options belong between the two pieces. An option with an
// empty value counts as no choice: the submit script then shows the format alert and returns
// before the submit statement runs.
inline constexpr std::wstring_view kFormatListEnd = L"</select></td></tr></table></TD></TR>";

} // namespace folvane::DialogTemplates
