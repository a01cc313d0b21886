#include "com/dual.h"

#include "com/error.h"
#include "com/type_library.h"

namespace folvane::detail {

HRESULT GetTypeInfo(REFIID iid, UINT index, ITypeInfo** info) noexcept
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    if (index != 0)
        return DISP_E_BADINDEX;
    return ComBoundary(LOCALE_USER_DEFAULT, [&] { *info = TypeInfoOf(iid).Detach(); });
}

HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids) noexcept
{
    if (!names || !ids)
        return E_POINTER;
    return ComBoundary(LOCALE_USER_DEFAULT, [&] { return TypeInfoOf(iid)->GetIDsOfNames(names, count, ids); });
}

HRESULT Invoke(REFIID iid, void* object, DISPID member, WORD flags, DISPPARAMS* parameters, VARIANT* result,
               EXCEPINFO* exception, UINT* badArgument) noexcept
{
    if (!parameters)
        return E_POINTER;
    // VBScript assigns an object only with "Set", which asks for a put by reference. Our setters of objects are
    // plain puts that keep a reference.
    if (flags & DISPATCH_PROPERTYPUTREF)
        flags = DISPATCH_PROPERTYPUT;
    return ComBoundary(LOCALE_USER_DEFAULT, [&] {
        return TypeInfoOf(iid)->Invoke(object, member, flags, parameters, result, exception, badArgument);
    });
}

} // namespace folvane::detail
