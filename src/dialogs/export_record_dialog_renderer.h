#pragma once

#include "dialogs/dialog_renderer_impl.h"

namespace folvane {

/// Lets the user export all records, or the visible ones, in one of three fixed formats.
class CExportRecordDialogRenderer : public IDialogRendererBaseImpl<IDialogRendererBase> {
public:
    using InterfaceMap = Interfaces<IDialogRendererBase, IReportRenderBase, ISupportErrorInfo>;

private:
    DialogText GetDialogTitle() const override;
    std::span<const ChoiceParameter> GetChoice() const override;
    void RenderDialogBody(WideStringBuilder& out) const override;
    void RenderPageRangeRows(WideStringBuilder& out) const override;
};

} // namespace folvane
