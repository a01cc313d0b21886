#include "com/platform.h"

#include <windows.h>

namespace folvane {

bool IsWin9xPlatform() noexcept
{
    static const bool isWin9x = [] {
        OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof(version)};
        return GetVersionExW(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    }();
    return isWin9x;
}

} // namespace folvane
