/*
 * Sets up the module-wide state when the library is loaded and takes it down when it is unloaded.
 * The string source opened by `AttachModule` stays in `StringSource()` until `DetachModule` closes
 * it, so the two must run as a pair.
 */
#include "server/lifetime.h"

#include "com/module.h"
#include "com/type_library.h"
#include "localization/resource_manager.h"
#include "localization/texts.h"

namespace folvane {

void AttachModule() noexcept
{
    // The hooks are only handed over here. The user interface locale is asked for when the load
    // hook runs, not at the moment of attaching.
    Module().SetResourceHooks({.LoadResources = [] { ResourceManager().LoadResources(KxGetUserInterfaceLocale()); },
                               .UnloadResources = []() noexcept { ResourceManager().UnloadResources(); }});
    StringSource() = KxOpenStringSource(ModuleInstance(), ResourceManager());
}

void DetachModule() noexcept
{
    KxCloseStringSource(StringSource());
    // Nothing in `AttachModule` corresponds to this; the type library is obtained elsewhere, by
    // `LoadOwnTypeLibrary` during registration for one.
    ReleaseTypeLibrary();
}

} // namespace folvane
