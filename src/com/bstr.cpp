/*
 * Allocates the string, treating a text too long for a UINT byte count like a failed allocation.
 */
#include "com/bstr.h"

#include "com/error.h"

#include <limits>

namespace folvane {

Bstr::Bstr(std::wstring_view text)
{
    if (text.size() < std::numeric_limits<UINT>::max() / sizeof(wchar_t))
        m_text = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!m_text)
        ThrowHResult(E_OUTOFMEMORY);
}

// A null source stays null instead of becoming an allocated empty string.
Bstr::Bstr(const Bstr& other) : Bstr(other.m_text ? Bstr(other.View()) : Bstr()) {}

} // namespace folvane
