#pragma once

namespace folvane {

/// These run under the loader lock, so they load no library and create no COM object.
void AttachModule() noexcept;
void DetachModule() noexcept;

} // namespace folvane
