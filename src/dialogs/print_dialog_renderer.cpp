#include "dialogs/print_dialog_renderer.h"

#include "dialogs/dialog_templates.h"
#include "dialogs/export_formats.h"

namespace folvane {

DialogText CPrintDialogRenderer::GetDialogTitle() const
{
    return {IDS_PRINT_REPORT, 64};
}

std::span<const ChoiceParameter> CPrintDialogRenderer::GetChoice() const
{
    static constexpr ChoiceParameter kChoice[] = {
        {L"tb", L"tvexport"}, {L"text", kPdfFormat.key}, kRangeParameter, kFromParameter, kToParameter};
    return kChoice;
}

void CPrintDialogRenderer::RenderDialogMessages(WideStringBuilder& out) const
{
    RenderRows(dialog_templates::kPrintInstructions,
               {{IDS_TO_PRINT, 32}, {IDS_PRINT_STEP_1, 256}, {IDS_PRINT_STEP_2, 256}}, out);
}

} // namespace folvane
