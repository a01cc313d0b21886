#pragma once

#include <functional>

namespace folvane::test {

/// The stack that a server's worker threads often have.
inline constexpr size_t kServerStackSize = 256 << 10;

/// Runs `work` on a new thread with a stack of `kServerStackSize`, in the multithreaded apartment, and waits
/// for it.
void OnServerStack(const std::function<void()>& work);

} // namespace folvane::test
