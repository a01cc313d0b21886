#pragma once

#include "navigation/toolbars/toolbar_renderer_base.h"

namespace folvane {

/// A toolbar whose drop-down menus are built by the host's menu script. It fires no events.
class CMenuToolbarRenderer : public ToolbarRendererBase {
public:
    Bstr RenderToolbar(IToolbarContent& toolbar) override;
};

} // namespace folvane
