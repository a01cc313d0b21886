#pragma once

#include "layout/parts/parts_renderer.h"

namespace folvane {

/// Writes what stands inside a WML card: soft keys, the title and the parts, in a table when the first row has
/// more than one. The deck and the card around it are the host's.
class WMLRenderer final : public PartsRenderer {
public:
    using PartsRenderer::PartsRenderer;

    void Render(IReportPageContent& content, Markup& out) override;

private:
    void WriteMobileNavigation(Markup& out);
    void WriteSoftKey(UINT labelId, std::wstring_view name, std::wstring_view direction, Markup& out);
    void RenderTitle(IReportPageContent& content, Markup& out);
    void RenderRow(IReportSection& row, bool isInTable, Markup& out);
};

} // namespace folvane
