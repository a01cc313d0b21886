#pragma once

#include <windows.h>

namespace folvane {

/// A lock whose making can fail, and says so: an object that owns one makes it once it is constructed and
/// refuses to be created when that fails.
class CriticalSection {
public:
    CriticalSection() noexcept = default;
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
    ~CriticalSection()
    {
        if (m_isMade)
            DeleteCriticalSection(&m_section);
    }

    HRESULT Make() noexcept
    {
        if (!InitializeCriticalSectionEx(&m_section, 0, 0))
            return HRESULT_FROM_WIN32(GetLastError());
        m_isMade = true;
        return S_OK;
    }

    class Guard {
    public:
        explicit Guard(CRITICAL_SECTION& section) noexcept : m_section(section) { EnterCriticalSection(&m_section); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { LeaveCriticalSection(&m_section); }

    private:
        CRITICAL_SECTION& m_section;
    };

    /// Held by the thread until the guard ends; the same thread may take it again.
    [[nodiscard]] Guard Lock() const noexcept { return Guard(m_section); }

private:
    mutable CRITICAL_SECTION m_section = {};
    bool m_isMade = false;
};

} // namespace folvane
