/*
 * Exports the functions through which Windows loads the library and COM creates, registers and
 * unloads its classes. Each is a thin step into the module's lifetime, the class table or the
 * registration code.
 */
#include "com/error.h"
#include "server/class_table.h"
#include "server/lifetime.h"
#include "server/registration.h"

#include <olectl.h>

using namespace folvane;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    // Runs under the loader lock, so whatever is added here must keep to the limits stated for
    // `AttachModule`.
    if (reason == DLL_PROCESS_ATTACH) {
        AttachModule();
        // Thread starts and ends are not handled above or below, so Windows is told not to report
        // them.
        DisableThreadLibraryCalls(instance);
    } else if (reason == DLL_PROCESS_DETACH) {
        DetachModule();
    }
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out)
{
    return GetClassObject(clsid, iid, out);
}

STDAPI DllCanUnloadNow()
{
    // `S_FALSE` keeps the library loaded as long as the module's lock count is not zero. Unloading
    // it earlier would leave clients with pointers into code that is gone.
    return Module().GetLockCount() == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer()
{
    // `RegisterServer` throws when a step such as registering the type library fails. The boundary
    // keeps C++ exceptions from leaving the export, whose caller understands only an HRESULT.
    return ComBoundary(LOCALE_USER_DEFAULT, RegisterServer);
}

STDAPI DllUnregisterServer()
{
    return ComBoundary(LOCALE_USER_DEFAULT, UnregisterServer);
}
