#pragma once

// These functions run while a failure is being reported, perhaps a lack of memory, so none of them throws.

#include "com/bstr.h"
#include "com/com_ptr.h"
#include "com/error.h"

namespace folvane {

/// The system's text for `code` in `language`, else in the user's language, else "Unknown error 0x...".
Bstr GetSystemErrorText(LCID language, HRESULT code) noexcept;

/// The description of a failure that came without error information: the system's text in the user's language,
/// else "IDispatch error #n" for a dispatch interface's own codes, else "Unknown error 0x...".
Bstr GetErrorMessage(HRESULT code) noexcept;

/// Error information with this library as its source. Position and cause are kept only where `QoErrorInfo`
/// is installed. Null when none can be made.
ComPtr<IErrorInfo> CreateErrorObject(HRESULT code, const wchar_t* description, Position where,
                                     const _com_error* cause) noexcept;

} // namespace folvane
