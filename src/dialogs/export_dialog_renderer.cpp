/*
 * Supplies the export dialog's title, the parameters that its choice submits and the list of
 * formats. The host sets the formats object first, and rendering then asks it about each candidate
 * in a fixed order, so the list reflects what the object reports at that moment.
 */
#include "dialogs/export_dialog_renderer.h"

#include "dialogs/export_formats.h"

#include <engine.h>

#include <vector>

namespace folvane {

HRESULT CExportDialogRenderer::put_AvailableFormats(IDispatch* formats) noexcept
{
    // The host's formats may let go of the host's last reference to the dialog from inside their AddRef and Release.
    const SelfReference self(static_cast<IExportDialogRenderer*>(this));
    return Store(m_availableFormats, formats);
}

DialogText CExportDialogRenderer::GetDialogTitle() const
{
    return {IDS_EXPORT_REPORT, 64};
}

std::span<const ChoiceParameter> CExportDialogRenderer::GetChoice() const
{
    static constexpr ChoiceParameter kFormat{L"text", L"document.forms['dlgform'].exportformat.value", true};
    // Static, because the returned span points into the array after the call has ended.
    static constexpr ChoiceParameter kChoice[] = {
        {L"tb", L"tvexport"}, kFormat, kRangeParameter, kFromParameter, kToParameter};
    return kChoice;
}

void CExportDialogRenderer::RenderDialogBody(WideStringBuilder& out) const
{
    // The first entry is the report format if it is on offer, and otherwise the one that cannot be
    // submitted. With only PDF on offer the list is kNoFormat, kPdfFormat; with both it is
    // kReportFormat, kPdfFormat.
    std::vector<FormatOption> formats{IsExportFormatAvailable(kReportFormat) ? kReportFormat : kNoFormat};
    for (const FormatOption& format :
         {kPdfFormat, kExcelFormat, kExcelDataFormat, kWordFormat, kEditableWordFormat, kRtfFormat}) {
        if (IsExportFormatAvailable(format))
            formats.push_back(format);
    }
    RenderFormatList(formats, L" onchange='checkDisableRange();'", out);
}

bool CExportDialogRenderer::IsExportFormatAvailable(const FormatOption& format) const
{
    // Until the host sets its formats none counts as available, and the list is kNoFormat alone.
    if (!m_availableFormats)
        return false;
    const auto bag = Require<IReportPropertyBag>(m_availableFormats);
    return IsTrue(Get(bag, &IReportPropertyBag::HasValue, Bstr(format.key).Get()));
}

} // namespace folvane
