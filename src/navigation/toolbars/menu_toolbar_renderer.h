#pragma once

#include "navigation/toolbars/toolbar_renderer_base.h"

namespace folvane {

/// A toolbar whose drop-down menus are built by the host's menu script. Hosts advise it as they advise the
/// toolbar, but it fires no events.
class CMenuToolbarRenderer : public ToolbarRendererBase {
public:
    CMenuToolbarRenderer() noexcept { AcceptSinks(); }

    Bstr RenderToolbar(IToolbarContent& toolbar) override;
};

} // namespace folvane
