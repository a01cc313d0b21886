#pragma once

#include "com/object.h"

#include <windows.h>

#include <oaidl.h>

namespace folvane {

namespace detail {
HRESULT GetTypeInfo(REFIID iid, UINT index, ITypeInfo** info) noexcept;
HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids) noexcept;
HRESULT Invoke(REFIID iid, void* object, DISPID member, WORD flags, DISPPARAMS* parameters, VARIANT* result,
               EXCEPINFO* exception, UINT* badArgument) noexcept;
} // namespace detail

/// Derives from a dual interface and implements its IDispatch from the type library.
template <class Interface>
class Dual : public Interface {
public:
    HRESULT GetTypeInfoCount(UINT* count) noexcept override
    {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** info) noexcept override
    {
        return detail::GetTypeInfo(__uuidof(Interface), index, info);
    }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) noexcept override
    {
        return detail::GetIDsOfNames(__uuidof(Interface), names, count, ids);
    }
    /// To convert an argument that is an object of the host's, the type library asks it for its value, and that
    /// question may let go of the host's last reference to this object.
    HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                   EXCEPINFO* exception, UINT* badArgument) noexcept override
    {
        const SelfReference self(static_cast<Interface*>(this));
        return detail::Invoke(__uuidof(Interface), static_cast<Interface*>(this), member, flags, parameters, result,
                              exception, badArgument);
    }
};

} // namespace folvane
