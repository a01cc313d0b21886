/*
 * Describes the dialog that exports records: its format list is fixed and needs no availability
 * check, and its own rows for a record range replace the rows for pages. The submitted values are
 * mostly script expressions, which the browser evaluates when the user confirms.
 */
#include "dialogs/export_record_dialog_renderer.h"

#include "dialogs/dialog_templates.h"
#include "dialogs/export_formats.h"
#include "text/formatter.h"

namespace folvane {

DialogText CExportRecordDialogRenderer::GetDialogTitle() const
{
    return {IDS_EXPORT_RECORD, 64};
}

std::span<const ChoiceParameter> CExportRecordDialogRenderer::GetChoice() const
{
    // The host's function reads both the format and the record range.
    static constexpr ChoiceParameter kChoice[] = {{L"tb", L"tableexport"},
                                                  {L"clienturl", L"window.opener.document.URL", true},
                                                  {L"text", L"getExportRecordFormat()", true}};
    return kChoice;
}

void CExportRecordDialogRenderer::RenderDialogBody(WideStringBuilder& out) const
{
    // kNoFormat stands first, so the user has to pick a real format before the page submits.
    static constexpr FormatOption kFormats[] = {kNoFormat, kExcelFormat, kWordFormat, kHtmlFormat};
    RenderFormatList(kFormats, L"", out);
}

void CExportRecordDialogRenderer::RenderPageRangeRows(WideStringBuilder& out) const
{
    // The texts go in by position, so their order has to match the inserts of the template.
    out.Append(FillInserts(DialogTemplates::kRecordRangeRows, Load({IDS_RECORD_RANGE, 64}), Load({IDS_ALL, 32}),
                           Load({IDS_CURRENTLY_VISIBLE, 64})));
    RenderDialogRuler(out);
}

} // namespace folvane
