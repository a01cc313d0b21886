#pragma once

// The bodies of plain COM property accessors.

#include "com/bstr.h"
#include "com/com_ptr.h"
#include "com/variant.h"

#include <type_traits>

namespace folvane {

/// Hands out a number, a flag (a `bool` becomes a VARIANT_BOOL) or a new reference.
template <class Value, class Out>
HRESULT CopyOut(const Value& value, Out* out, HRESULT whenOutIsNull = E_POINTER) noexcept
{
    if (!out)
        return whenOutIsNull;
    if constexpr (std::is_same_v<Value, bool>)
        *out = ToVariantBool(value);
    else if constexpr (std::is_pointer_v<Out>)
        *out = Value(value).Detach();
    else
        *out = value;
    return S_OK;
}

/// Hands out a copy; a null text stays null.
HRESULT CopyOut(const Bstr& text, BSTR* out, HRESULT whenOutIsNull = E_POINTER) noexcept;

/// Hands out a new BSTR, which is never null.
HRESULT CopyTextOut(std::wstring_view text, BSTR* out, HRESULT whenOutIsNull = E_POINTER) noexcept;

template <class Field, class Value>
HRESULT Store(Field& field, Value value) noexcept
{
    field = value;
    return S_OK;
}

/// Keeps a copy up to the first NUL; a null text stays null. Out of memory, the field is left null.
HRESULT Store(Bstr& field, BSTR text) noexcept;

} // namespace folvane
