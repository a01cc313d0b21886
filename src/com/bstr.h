#pragma once

#include "text/strings.h"

#include <windows.h>

#include <oleauto.h>

#include <string_view>
#include <utility>

namespace folvane {

/// Owns a BSTR. A null BSTR reads as the empty text, and the text ends at its first NUL: markup travels
/// zero-terminated, so a NUL inside a name would otherwise cut off whatever follows the name.
class Bstr {
public:
    Bstr() noexcept = default;
    /// Never null, also for an empty text. Raises E_OUTOFMEMORY.
    explicit Bstr(std::wstring_view text);
    Bstr(const Bstr& other);
    Bstr(Bstr&& other) noexcept : m_text(other.Detach()) {}
    ~Bstr()
    {
        if (m_text)
            SysFreeString(m_text);
    }

    // Not one operator that takes its argument by value: GCC would then make the copy assignment of a structure with
    // a `Bstr` member noexcept, and a copy that fails would end the process.
    Bstr& operator=(const Bstr& other) { return *this = Bstr(other); }
    Bstr& operator=(Bstr&& other) noexcept
    {
        Bstr taken(std::move(other));
        std::swap(m_text, taken.m_text);
        return *this;
    }

    static Bstr Adopt(BSTR text) noexcept
    {
        Bstr owner;
        owner.m_text = text;
        return owner;
    }

    BSTR Get() const noexcept { return m_text; }
    bool empty() const noexcept { return !m_text || !*m_text; }
    const wchar_t* c_str() const noexcept { return m_text ? m_text : L""; }
    std::wstring_view View() const noexcept { return TextOrEmpty(m_text); }
    operator std::wstring_view() const noexcept { return View(); }

    /// Frees what is held and gives the address for an out-parameter.
    BSTR* Put() noexcept
    {
        *this = Bstr();
        return &m_text;
    }
    /// The address for an in-out parameter.
    BSTR* Address() noexcept { return &m_text; }

    [[nodiscard]] BSTR Detach() noexcept { return std::exchange(m_text, nullptr); }

private:
    BSTR m_text = nullptr;
};

} // namespace folvane
