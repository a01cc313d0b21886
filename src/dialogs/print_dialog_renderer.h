#pragma once

#include "dialogs/dialog_renderer_impl.h"

namespace folvane {

/// Prints by way of an export to PDF: asks for a page range and tells the user how to print the file that follows.
class CPrintDialogRenderer : public IDialogRendererBaseImpl<IDialogRendererBase> {
public:
    using InterfaceMap = Interfaces<IDialogRendererBase, IReportRenderBase, ISupportErrorInfo>;

private:
    DialogText GetDialogTitle() const override;
    std::span<const ChoiceParameter> GetChoice() const override;
    void RenderDialogMessages(WideStringBuilder& out) const override;
};

} // namespace folvane
