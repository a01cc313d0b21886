#pragma once

// Reading COM objects in one line per value. The object is a reference, a pointer or a `ComPtr`, and may be
// null. The value comes back with an owner: `Bstr`, `ComPtr`, `Variant`, `SafeArray`, or the plain value.

#include "com/bstr.h"
#include "com/com_ptr.h"
#include "com/error.h"
#include "com/variant.h"

#include <type_traits>

namespace folvane {

namespace detail {

template <class Raw>
auto Own(Raw raw) noexcept
{
    if constexpr (std::is_same_v<Raw, BSTR>)
        return Bstr::Adopt(raw);
    else if constexpr (std::is_same_v<Raw, VARIANT>)
        return Variant::Adopt(raw);
    else if constexpr (std::is_same_v<Raw, SAFEARRAY*>)
        return SafeArray(raw);
    else if constexpr (std::is_convertible_v<Raw, IUnknown*>)
        return ComPtr<std::remove_pointer_t<Raw>>::Adopt(raw);
    else
        return raw;
}

template <class Raw, class Object, class Getter, class... Arguments>
auto Read(Position where, Object* object, Getter getter, Arguments... arguments)
{
    if (!object) [[unlikely]]
        ThrowHResult(E_POINTER, where);
    Raw raw{};
    CheckHResult((object->*getter)(arguments..., &raw), where);
    return Own(raw);
}

template <class Raw, class Object, class Getter, class... Arguments>
auto ReadOr(Raw preset, Object* object, Getter getter, Arguments... arguments) noexcept
{
    Raw raw = preset;
    return Own(object && SUCCEEDED((object->*getter)(arguments..., &raw)) ? raw : preset);
}

} // namespace detail

/// Raises when the call fails or the object is missing.
template <class Source, class Interface, class Raw>
auto Get(Source&& source, HRESULT (Interface::*getter)(Raw*), Position where = Position::current())
{
    return detail::Read<Raw>(where, RawPointer(source), getter);
}

template <class Source, class Interface, class Argument, class Raw>
auto Get(Source&& source, HRESULT (Interface::*getter)(Argument, Raw*), std::type_identity_t<Argument> argument,
         Position where = Position::current())
{
    return detail::Read<Raw>(where, RawPointer(source), getter, argument);
}

/// Gives `preset` (zero, empty or null unless named) when the call fails or the object is missing.
template <class Source, class Interface, class Raw>
auto GetOr(Source&& source, HRESULT (Interface::*getter)(Raw*), std::type_identity_t<Raw> preset = {}) noexcept
{
    return detail::ReadOr(preset, RawPointer(source), getter);
}

template <class Source, class Interface, class Argument, class Raw>
auto GetOr(Source&& source, HRESULT (Interface::*getter)(Argument, Raw*), std::type_identity_t<Argument> argument,
           std::type_identity_t<Raw> preset = {}) noexcept
{
    return detail::ReadOr(preset, RawPointer(source), getter, argument);
}

/// As `Query`, but raises E_NOINTERFACE in place of giving null.
template <class Interface, class Source>
ComPtr<Interface> Require(Source&& source, Position where = Position::current())
{
    ComPtr<Interface> answer = Query<Interface>(source);
    if (!answer)
        ThrowHResult(E_NOINTERFACE, where);
    return answer;
}

} // namespace folvane
