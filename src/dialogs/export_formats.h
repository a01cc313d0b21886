#pragma once

// The entries of the format lists. A key is the name that the engine is asked for and the value that the viewer gets.

#include "dialogs/dialog_core.h"
#include "localization/string_ids.h"

namespace folvane {

/// The page refuses to submit while this entry is chosen.
constexpr FormatOption kNoFormat{L"", {IDS_CHOOSE_FORMAT, 32}};

constexpr FormatOption kReportFormat{L"TavirelReports", {IDS_FORMAT_REPORT, 32}};
constexpr FormatOption kPdfFormat{L"PDF", {IDS_FORMAT_PDF, 32}};
constexpr FormatOption kExcelFormat{L"MSExcel", {IDS_FORMAT_EXCEL, 32}};
constexpr FormatOption kExcelDataFormat{L"RecordToMSExcel", {IDS_FORMAT_EXCEL_DATA, 64}};
constexpr FormatOption kWordFormat{L"MSWord", {IDS_FORMAT_WORD, 32}};
constexpr FormatOption kEditableWordFormat{L"EditableRTF", {IDS_FORMAT_WORD_EDITABLE, 64}};
constexpr FormatOption kRtfFormat{L"RTF", {IDS_FORMAT_RTF, 32}};
constexpr FormatOption kHtmlFormat{L"HTML", {IDS_FORMAT_HTML, 32}};

} // namespace folvane
