#pragma once

// The bodies of plain COM property accessors.

#include "com/bstr.h"
#include "com/com_ptr.h"
#include "com/error.h"
#include "com/render_scope.h"
#include "com/variant.h"

#include <type_traits>
#include <vector>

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

/// Hands out the `Bstr` or `ComPtr` that `compute` returns, under the boundary guard.
template <class Out, class Compute>
HRESULT ComputeOut(LCID language, Out* out, Compute&& compute, Position where = Position::current()) noexcept
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return ComBoundary(
        language, [&] { *out = compute().Detach(); }, where);
}

template <class Field, class Value>
HRESULT Store(Field& field, Value value) noexcept
{
    field = value;
    return S_OK;
}

/// Keeps a copy up to the first NUL; a null text stays null. Out of memory it answers E_OUTOFMEMORY: the field is left
/// as it was where a render runs and there is no memory to keep the old text for it, and is emptied where only the
/// copy failed.
HRESULT Store(Bstr& field, BSTR text) noexcept;

/// Moves in a list that a render may be reading, such as the parsed form of a text property. Out of memory to keep
/// the old list until the render ends, it answers E_OUTOFMEMORY and leaves the field as it was.
template <class Element>
HRESULT Store(std::vector<Element>& field, std::vector<Element>&& list) noexcept
{
    return RenderScope::Replace(field, std::move(list)) ? S_OK : E_OUTOFMEMORY;
}

/// Keeps a reference of its own; a null pointer empties the field. An object that is being released takes no new
/// object: it could let go of it only once it is half gone.
template <class Interface>
HRESULT Store(ComPtr<Interface>& field, Interface* value) noexcept
{
    if (field.Get() == value)
        return S_OK;
    if (value && BeingReleased::Holds(&field)) [[unlikely]]
        return RefuseWhileReleased();
    return RenderScope::Replace(field, ComPtr<Interface>(value)) ? S_OK : E_OUTOFMEMORY;
}

} // namespace folvane

// A get and put pair over one field; only the preprocessor can make the two names. An optional last argument
// is the getter's answer to a null out-pointer.
// clang-format off
#define FOLVANE_ACCESSORS(name, Type, field, stored, ...) \
    HRESULT get_##name(Type* out) noexcept override { return CopyOut(field, out __VA_OPT__(,) __VA_ARGS__); } \
    HRESULT put_##name(Type value) noexcept override { return Store(field, stored); }

/// Stores the value as it comes. A `bool` field takes any non-zero VARIANT_BOOL as true.
#define FOLVANE_PROPERTY(name, Type, field, ...) FOLVANE_ACCESSORS(name, Type, field, value, __VA_ARGS__)

/// A `bool` field that takes only VARIANT_TRUE as true.
#define FOLVANE_EXACT_FLAG_PROPERTY(name, field, ...) \
    FOLVANE_ACCESSORS(name, VARIANT_BOOL, field, IsTrue(value), __VA_ARGS__)
// clang-format on
