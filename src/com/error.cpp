/*
 * Carries failures between HRESULTs and thrown `_com_error` objects. A failed call's code picks up
 * the thread's error information and is thrown with a new error object that takes the earlier
 * error as its cause. At a COM method's edge the caught error's information goes back to the
 * thread and its code is returned.
 */
#include "com/error.h"

#include "com/error_info.h"
#include "text/formatter.h"
#include "text/strings.h"

#include <exception>

namespace folvane {

namespace {

Bstr DescriptionOf(const _com_error& error) noexcept
{
    Bstr description;
    // `ErrorInfo()` returns a counted reference, so it is adopted; a plain ComPtr would leak it.
    if (const auto info = ComPtr<IErrorInfo>::Adopt(error.ErrorInfo()))
        info->GetDescription(description.Put());
    else
        description = GetErrorMessage(error.Error());
    return description;
}

} // namespace

_com_error ComErrorFromHResult(HRESULT code) noexcept
{
    ComPtr<IErrorInfo> info;
    // GetErrorInfo also clears the thread's error object, so a success code leaves it alone.
    if (FAILED(code))
        GetErrorInfo(0, info.Put());
    return _com_error(code, info.Detach());
}

void ThrowComErrorAt(const _com_error& error, Position where)
{
    ComPtr<IErrorInfo> info = CreateErrorObject(error.Error(), DescriptionOf(error).c_str(), where, &error);
    // Without a new error object the given error goes on unchanged, keeping its code.
    if (!info)
        throw error;
    throw _com_error(error.Error(), info.Detach());
}

void ThrowHResultMessageAt(LCID language, HRESULT code, const wchar_t* message, const _com_error* cause, Position where)
{
    const Bstr systemText = message ? Bstr() : GetSystemErrorText(language, code);
    throw _com_error(code, CreateErrorObject(code, message ? message : systemText.c_str(), where, cause).Detach());
}

void ThrowHResult(HRESULT code, Position where)
{
    ThrowComErrorAt(_com_error(code), where);
}

void CheckHResultWithText(HRESULT code, std::wstring_view text, Position where)
{
    if (SUCCEEDED(code))
        return;
    const std::wstring description = BstrFormatter(L"%1 - %2").Add(GetErrorMessage(code)).Add(text).Format();
    ThrowHResultMessageAt(LOCALE_USER_DEFAULT, code, description.c_str(), nullptr, where);
}

HRESULT ReturnComError(const _com_error& error) noexcept
{
    // SetErrorInfo takes its own reference, and a null one clears stale information from the
    // thread.
    SetErrorInfo(0, ComPtr<IErrorInfo>::Adopt(error.ErrorInfo()).Get());
    return error.Error();
}

HRESULT ReportHResultAt(LCID language, HRESULT code, Position where) noexcept
{
    SetErrorInfo(0, CreateErrorObject(code, GetSystemErrorText(language, code).c_str(), where, nullptr).Get());
    return code;
}

void detail::ThrowFailedCall(HRESULT code, Position where)
{
    ThrowComErrorAt(ComErrorFromHResult(code), where);
}

void detail::ThrowFailedOwnCall(HRESULT code, Position where)
{
    // `NamedStep` does not catch this type, so it reaches the outer boundary and becomes
    // E_UNEXPECTED again.
    if (code == E_UNEXPECTED)
        throw std::exception();
    ThrowFailedCall(code, where);
}

HRESULT detail::ReportCurrentException(LCID language, Position where) noexcept
{
    try {
        // Rethrowing needs an exception in flight, so this may run only inside a catch handler.
        throw;
    } catch (const _com_error& error) {
        return ReturnComError(error);
    } catch (...) {
        return ReportHResultAt(language, E_UNEXPECTED, where);
    }
}

} // namespace folvane
