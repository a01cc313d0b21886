#pragma once

// The fixed texts of the script and style blocks that open a content's markup.

#include <folvane.h>

#include <string>
#include <string_view>

namespace folvane {

/// The base rules without a scope, and scoped to the div of a page or of a set of parts.
std::wstring_view GetStyleText() noexcept;
std::wstring_view PageStyleText() noexcept;
std::wstring_view PartStyleText() noexcept;

/// Each defines the function that a chart calls when it is clicked.
std::wstring PageScriptTemplate(BrowserType browser);
std::wstring PartScriptTemplate(BrowserType browser);
std::wstring PdaPartScriptTemplate();

} // namespace folvane
