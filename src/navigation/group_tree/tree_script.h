#pragma once

// The fixed markup around the rows of a group tree.

#include "framework/renderer_core.h"

#include <string>

namespace folvane {

/// Defines the client function `tree`, which builds one row, and opens the script block for its calls.
std::wstring TreeScriptHeader(const RenderProperties& properties, bool enableNavigation);

/// Opens the hidden block from which the host's menu script reads the records.
constexpr wchar_t kMenuOpening[] = LR"(<input name="topNodeOfTree" type="hidden" >)"
                                   LR"(<div name="hiddenTreeInfo" id="hiddenTreeInfo" style="display:none">)"
                                   L"\r\n";

/// Closes that block, and tells the menu script where to draw and which record to scroll to.
WideStringBuilder MenuClosing(long long selectedNodeIndex, std::wstring_view imagePrefix);

} // namespace folvane
