#include "com/type_library.h"

#include "com/error.h"
#include "com/module.h"

namespace folvane {

namespace {

std::mutex g_mutex;
ComPtr<ITypeLib> g_library;

} // namespace

ComPtr<ITypeLib> LoadOwnTypeLibrary()
{
    ComPtr<ITypeLib> library;
    CheckHResult(LoadTypeLibEx(ModulePath(ModuleInstance()).c_str(), REGKIND_NONE, library.Put()));
    return library;
}

ComPtr<ITypeInfo> TypeInfoOf(REFIID iid)
{
    const std::scoped_lock guard(g_mutex);
    if (!g_library)
        g_library = LoadOwnTypeLibrary();
    ComPtr<ITypeInfo> info;
    CheckHResult(g_library->GetTypeInfoOfGuid(iid, info.Put()));
    return info;
}

void ReleaseTypeLibrary() noexcept
{
    g_library = nullptr;
}

} // namespace folvane
