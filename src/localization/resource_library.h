#pragma once

// A resource library holds the texts of one language. It lies beside the library that it serves, as
// "<name>_RES_<language code>.DLL", or as "<name>_RES_xx.DLL" to serve every language.

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

namespace folvane {

struct LibraryCloser {
    void operator()(HMODULE library) const noexcept { FreeLibrary(library); }
};
using Library = std::unique_ptr<HINSTANCE__, LibraryCloser>;

/// The resource library of `owner` for a locale. Null when there is none, or when its "GetResDllVersion"
/// does not answer the version that `owner` expects.
Library LoadResourceDll(HINSTANCE owner, LCID locale);

/// "13,0,5,1" gives 0x0D000501. Missing numbers count as 0; one outside 0 to 255 makes the result 0.
DWORD ParseResourceVersion(std::wstring_view text);

/// A text in the resources of a loaded module, valid while it stays loaded; empty when there is none.
std::wstring_view ResourceText(HINSTANCE module, UINT id) noexcept;

} // namespace folvane
