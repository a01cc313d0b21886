#pragma once

#include "com/com_ptr.h"

#include <oaidl.h>

namespace folvane {

/// The type library in this module's resources. It need not be registered.
ComPtr<ITypeLib> LoadOwnTypeLibrary();

/// The description of one of its interfaces; the library is kept loaded until `ReleaseTypeLibrary`.
ComPtr<ITypeInfo> TypeInfoOf(REFIID iid);

void ReleaseTypeLibrary() noexcept;

} // namespace folvane
