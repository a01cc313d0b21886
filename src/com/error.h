#pragma once

// Inside the library a failure is a thrown `_com_error`. `ComBoundary` turns it back into an HRESULT
// with error information, and `NamedStep` adds a link to the chain of inner errors on the way.

#include <windows.h>

#include <comdef.h>

#include <source_location>
#include <string_view>
#include <type_traits>

namespace folvane {

using Position = std::source_location;

/// E_ILLEGAL_METHOD_CALL, the platform's code for a call at a wrong moment, which MinGW's headers lack.
inline constexpr HRESULT kIllegalMethodCall = static_cast<HRESULT>(0x8000000E);

/// For a failure code, takes over the error information that the failing call left on the thread.
_com_error ComErrorFromHResult(HRESULT code) noexcept;

/// Raises the same failure again, with this library as its source and the position added.
[[noreturn]] void ThrowComErrorAt(const _com_error& error, Position where = Position::current());

/// Raises `code` with a description of our own; a null message takes the system's text in `language`.
[[noreturn]] void ThrowHResultMessageAt(LCID language, HRESULT code, const wchar_t* message,
                                        const _com_error* cause = nullptr, Position where = Position::current());

/// Raises a failure that the library itself decided on.
[[noreturn]] void ThrowHResult(HRESULT code, Position where = Position::current());

namespace detail {
[[noreturn]] void ThrowFailedCall(HRESULT code, Position where);
[[noreturn]] void ThrowFailedOwnCall(HRESULT code, Position where);
HRESULT ReportCurrentException(LCID language, Position where) noexcept;
} // namespace detail

inline void CheckHResult(HRESULT code, Position where = Position::current())
{
    if (FAILED(code)) [[unlikely]]
        detail::ThrowFailedCall(code, where);
}

/// As `CheckHResult`, with the description "system text - text".
void CheckHResultWithText(HRESULT code, std::wstring_view text, Position where = Position::current());

/// For calls into this library's own COM objects. Their E_UNEXPECTED stands for a standard-library exception
/// that their boundary caught; it goes on as one, so that `Render` answers it alike wherever it arose.
inline void CheckOwnCall(HRESULT code, Position where = Position::current())
{
    if (FAILED(code)) [[unlikely]]
        detail::ThrowFailedOwnCall(code, where);
}

/// For calls into an object that is the library's own or a host's. A host's object may answer E_UNEXPECTED for
/// reasons of its own, so for it that code is an error of the call like any other.
inline void CheckCallInto(bool ownObject, HRESULT code, Position where = Position::current())
{
    if (FAILED(code)) [[unlikely]]
        ownObject ? detail::ThrowFailedOwnCall(code, where) : detail::ThrowFailedCall(code, where);
}

/// Installs the error's information on the thread and returns its code.
HRESULT ReturnComError(const _com_error& error) noexcept;

/// Installs error information with the system's text for `code` and returns `code`.
HRESULT ReportHResultAt(LCID language, HRESULT code, Position where = Position::current()) noexcept;

/// The guard of a COM method. `body` returns nothing (S_OK) or an HRESULT; whatever it throws becomes an
/// HRESULT with error information, E_UNEXPECTED for anything but an error object.
template <class Body>
HRESULT ComBoundary(LCID language, Body&& body, Position where = Position::current()) noexcept
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (...) {
        return detail::ReportCurrentException(language, where);
    }
}

/// Runs `body` and returns its result. An error object raised inside becomes the cause of an E_FAIL with
/// `message`; a standard-library exception passes through to the boundary.
template <class Body>
decltype(auto) NamedStep(const wchar_t* message, LCID language, Body&& body, Position where = Position::current())
{
    try {
        return body();
    } catch (const _com_error& cause) {
        ThrowHResultMessageAt(language, E_FAIL, message, &cause, where);
    }
}

} // namespace folvane
