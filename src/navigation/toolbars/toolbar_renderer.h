#pragma once

#include "navigation/toolbars/toolbar_renderer_base.h"

namespace folvane {

/// A toolbar of buttons, text boxes and select lists.
class CToolbarRenderer : public ToolbarRendererBase {
public:
    CToolbarRenderer() noexcept { AcceptSinks(); }

    HRESULT get_CommandPrefix(BSTR* out) noexcept override { return CopyTextOut(ShortPrefix(), out); }

    Bstr RenderToolbar(IToolbarContent& toolbar) override;

private:
    /// The prefix without its first three characters. In script, what is left of "javascript:" is a harmless label.
    std::wstring_view ShortPrefix() noexcept;

    /// Answers the browser type that the markup is written for.
    BrowserType RenderToolbarHeader(IToolbarContent& toolbar, WideStringBuilder& out);
};

} // namespace folvane
