/*
 * Prints through the parameters of an export with the format fixed to PDF, so no format list is
 * read, and puts instructions followed by a ruler where the dialog has its messages.
 */
#include "dialogs/print_dialog_renderer.h"

#include "dialogs/dialog_templates.h"
#include "dialogs/export_formats.h"
#include "text/formatter.h"

namespace folvane {

DialogText CPrintDialogRenderer::GetDialogTitle() const
{
    return {IDS_PRINT_REPORT, 64};
}

std::span<const ChoiceParameter> CPrintDialogRenderer::GetChoice() const
{
    // The key is sent as plain text, without the script flag that an expression needs.
    static constexpr ChoiceParameter kChoice[] = {
        {L"tb", L"tvexport"}, {L"text", kPdfFormat.key}, kRangeParameter, kFromParameter, kToParameter};
    return kChoice;
}

void CPrintDialogRenderer::RenderDialogMessages(WideStringBuilder& out) const
{
    out.Append(FillInserts(DialogTemplates::kPrintInstructions, Load({IDS_TO_PRINT, 32}), Load({IDS_PRINT_STEP_1, 256}),
                           Load({IDS_PRINT_STEP_2, 256})));
    RenderDialogRuler(out);
}

} // namespace folvane
