#pragma once

namespace folvane {

bool IsWin9xPlatform() noexcept;

} // namespace folvane
