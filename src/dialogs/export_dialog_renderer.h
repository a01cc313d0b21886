#pragma once

#include "dialogs/dialog_renderer_impl.h"

namespace folvane {

/// Lets the user choose one of the formats that the engine offers, and a page range.
class CExportDialogRenderer : public IDialogRendererBaseImpl<IExportDialogRenderer> {
public:
    using InterfaceMap = Interfaces<IExportDialogRenderer, IDialogRendererBase, IReportRenderBase, ISupportErrorInfo>;

    HRESULT put_AvailableFormats(IDispatch* formats) noexcept override;

protected:
    void FinalRelease() noexcept
    {
        LetGoOf(m_availableFormats);
        DialogCore::FinalRelease();
    }

private:
    DialogText GetDialogTitle() const override;
    std::span<const ChoiceParameter> GetChoice() const override;
    void RenderDialogBody(WideStringBuilder& out) const override;

    bool IsExportFormatAvailable(const FormatOption& format) const;

    ComPtr<IDispatch> m_availableFormats;
};

} // namespace folvane
