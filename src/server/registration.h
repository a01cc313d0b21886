#pragma once

namespace folvane {

/// The browser compatibility flags, then every class of the class table, then the type library.
void RegisterServer();
void UnregisterServer();

} // namespace folvane
