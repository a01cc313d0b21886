#pragma once

#include "framework/viewer_command_url.h"

namespace folvane {

constexpr std::wstring_view kPreviousPart = L"prev";
constexpr std::wstring_view kNextPart = L"next";

/// The command that asks the host for a neighbouring set of parts. It is the same for every browser.
inline WideStringBuilder PartNavigationUrl(std::wstring_view prefix, std::wstring_view direction,
                                           std::wstring_view suffix = {})
{
    return ViewerCommandUrl(prefix, suffix, BrowserUnidentified).Add(L"pnav", direction, ValueEncoding::None).Url();
}

} // namespace folvane
