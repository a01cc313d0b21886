#include "com/error_info.h"

#include "com/module.h"
#include "com/qo_error_info.h"

#include <cwchar>

namespace folvane {

namespace {

struct ErrorFields {
    HRESULT code = S_OK;
    Bstr description;
    Bstr source;
    Bstr file;
    long line = -1;
    GUID guid = {};
    Bstr helpFile;
    DWORD helpContext = 0;
};

Bstr CopyOrNull(const wchar_t* text) noexcept
{
    return Bstr::Adopt(SysAllocString(text));
}

Bstr GetModuleTitle() noexcept
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(ModuleInstance(), path, MAX_PATH - 1);
    const wchar_t* const separator = std::wcsrchr(path, L'\\');
    return CopyOrNull(separator ? separator + 1 : path);
}

Bstr FileOf(Position where) noexcept
{
    wchar_t file[MAX_PATH] = {};
    MultiByteToWideChar(CP_UTF8, 0, where.file_name(), -1, file, MAX_PATH - 1);
    return CopyOrNull(file);
}

/// A server outside the process is looked for only when the class is in the registry. Under Wine a search in vain
/// takes milliseconds and loses two handles, for every link of every error.
DWORD RichErrorContexts() noexcept
{
    constexpr int kGuidCapacity = 39;
    constexpr std::wstring_view kParentKey = L"CLSID\\";
    wchar_t path[kParentKey.size() + kGuidCapacity];
    StringFromGUID2(CLSID_QoErrorInfo, path + kParentKey.copy(path, kParentKey.size()), kGuidCapacity);

    HKEY key;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return CLSCTX_INPROC_SERVER;
    RegCloseKey(key);
    return CLSCTX_ALL;
}

ComPtr<IQoErrorInfo> InnerErrorFrom(const _com_error* cause) noexcept;

ComPtr<IErrorInfo> CreateFromFields(const ErrorFields& fields, const _com_error* cause) noexcept
{
    ComPtr<IQoErrorInfo> rich;
    CoCreateInstance(CLSID_QoErrorInfo, nullptr, RichErrorContexts(), __uuidof(IQoErrorInfo), rich.PutVoid());

    ComPtr<ICreateErrorInfo> writable = Query<ICreateErrorInfo>(rich);
    if (rich) {
        rich->put_HResult(fields.code);
        rich->put_Source(fields.source.Get());
        rich->put_Description(fields.description.Get());
        rich->put_File(fields.file.Get());
        rich->put_Line(fields.line);
        rich->put_InnerError(InnerErrorFrom(cause).Get());
    } else {
        CreateErrorInfo(writable.Put());
    }
    if (writable) {
        writable->SetDescription(fields.description.Get());
        writable->SetSource(fields.source.Get());
        writable->SetGUID(fields.guid);
        writable->SetHelpContext(fields.helpContext);
        writable->SetHelpFile(fields.helpFile.Get());
    }
    return rich ? Query<IErrorInfo>(rich) : Query<IErrorInfo>(writable);
}

/// Only rich objects can be chained, so plain information is copied into one.
ComPtr<IQoErrorInfo> InnerErrorFrom(const _com_error* cause) noexcept
{
    const auto info = ComPtr<IErrorInfo>::Adopt(cause ? cause->ErrorInfo() : nullptr);
    if (auto rich = Query<IQoErrorInfo>(info); rich || !info)
        return rich;

    ErrorFields fields{.code = cause->Error()};
    info->GetDescription(fields.description.Put());
    info->GetGUID(&fields.guid);
    info->GetHelpContext(&fields.helpContext);
    info->GetHelpFile(fields.helpFile.Put());
    info->GetSource(fields.source.Put());
    return Query<IQoErrorInfo>(CreateFromFields(fields, nullptr));
}

} // namespace

namespace {

/// The system's text, inserts left as they stand, or an empty text when the system has none in either language.
/// Without FORMAT_MESSAGE_IGNORE_INSERTS the system would read arguments for them that nobody passed.
Bstr SystemText(LCID language, HRESULT code) noexcept
{
    wchar_t text[1024];
    for (const LCID locale : {language, LCID{LOCALE_USER_DEFAULT}}) {
        DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                      LANGIDFROMLCID(locale), text, ARRAYSIZE(text), nullptr);
        if (length == 0)
            continue;
        for (const wchar_t lineEnd : {L'\n', L'\r'}) {
            if (length > 0 && text[length - 1] == lineEnd)
                text[--length] = L'\0';
        }
        return CopyOrNull(text);
    }
    return {};
}

} // namespace

Bstr GetSystemErrorText(LCID language, HRESULT code) noexcept
{
    if (Bstr text = SystemText(language, code); !text.empty())
        return text;
    wchar_t fallback[32];
    std::swprintf(fallback, ARRAYSIZE(fallback), L"Unknown error 0x%lX", code);
    return CopyOrNull(fallback);
}

Bstr GetErrorMessage(HRESULT code) noexcept
{
    if (Bstr text = SystemText(LOCALE_USER_DEFAULT, code); !text.empty())
        return text;
    // Codes that a dispatch interface defines for itself have no system text, but a number of their own.
    constexpr HRESULT kDispatchBase = 0x80040200;
    if (code > kDispatchBase && code <= static_cast<HRESULT>(0x8004FFFF) && (code & 0xFFFF) != 0x0200) {
        wchar_t fallback[32];
        std::swprintf(fallback, ARRAYSIZE(fallback), L"IDispatch error #%d", static_cast<int>(code - kDispatchBase));
        return CopyOrNull(fallback);
    }
    return GetSystemErrorText(LOCALE_USER_DEFAULT, code);
}

ComPtr<IErrorInfo> CreateErrorObject(HRESULT code, const wchar_t* description, Position where,
                                     const _com_error* cause) noexcept
{
    return CreateFromFields({.code = code,
                             .description = CopyOrNull(description),
                             .source = GetModuleTitle(),
                             .file = FileOf(where),
                             .line = static_cast<long>(where.line())},
                            cause);
}

} // namespace folvane
