/*
 * Writes a span of bytes as a complete file, in as many pieces as it takes, and deletes the file
 * again if a step after its creation fails.
 */
#include "imaging/whole_file.h"

#include <algorithm>

namespace folvane {

namespace {

HRESULT LastFailure() noexcept
{
    const DWORD error = GetLastError();
    // Without a recorded error the conversion would yield S_OK and hide the failure.
    return HRESULT_FROM_WIN32(error == ERROR_SUCCESS ? ERROR_WRITE_FAULT : error);
}

HRESULT WriteAll(HANDLE file, std::span<const BYTE> bytes) noexcept
{
    while (!bytes.empty()) {
        DWORD written = 0;
        // Clears an older error, so that `LastFailure` does not report it when a write ends with
        // zero bytes and no error of its own.
        SetLastError(ERROR_SUCCESS);
        const auto count = static_cast<DWORD>(std::min<size_t>(bytes.size(), MAXLONG));
        if (!WriteFile(file, bytes.data(), count, &written, nullptr) || written == 0)
            return LastFailure();
        bytes = bytes.subspan(written);
    }
    return S_OK;
}

} // namespace

HRESULT WriteWholeFile(TerminatedText path, std::span<const BYTE> bytes) noexcept
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return E_ACCESSDENIED;

    HRESULT result = WriteAll(file, bytes);
    // The handle is closed in either case, before the deletion that it would block. An earlier
    // write error takes precedence.
    if (!CloseHandle(file) && SUCCEEDED(result))
        result = LastFailure();
    if (FAILED(result))
        DeleteFileW(path.c_str());
    return result;
}

} // namespace folvane
