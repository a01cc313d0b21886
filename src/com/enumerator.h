#pragma once

#include "com/object.h"
#include "com/property.h"

#include <algorithm>
#include <vector>

namespace folvane {

/// A standard COM enumerator over a snapshot. `Entry::CopyOut()` gives the `Raw` that the caller then owns.
template <class Interface, class Raw, class Entry>
class Enumerator : public Interface {
public:
    using InterfaceMap = Interfaces<Interface>;

    explicit Enumerator(std::vector<Entry> entries, size_t next = 0) : m_entries(std::move(entries)), m_next(next) {}

    HRESULT Next(ULONG wanted, Raw* out, ULONG* fetched) noexcept override
    {
        if (!out || (!fetched && wanted != 1))
            return E_POINTER;
        // Each copy takes a reference, which runs the host's code: it may let go of the host's last reference to us.
        const SelfReference self(this);
        ULONG count = 0;
        for (; count < wanted && m_next < m_entries.size(); ++count)
            out[count] = m_entries[m_next++].CopyOut();
        if (fetched)
            *fetched = count;
        return count == wanted ? S_OK : S_FALSE;
    }
    HRESULT Skip(ULONG count) noexcept override
    {
        const size_t target = m_next + count;
        m_next = std::min(target, m_entries.size());
        return m_next == target ? S_OK : S_FALSE;
    }
    HRESULT Reset() noexcept override
    {
        m_next = 0;
        return S_OK;
    }
    HRESULT Clone(Interface** out) noexcept override
    {
        // Copying the entries takes a reference to each, as `Next` does.
        const SelfReference self(this);
        return ComputeOut(LOCALE_USER_DEFAULT, out, [&] { return MakeObject<Enumerator>(m_entries, m_next); });
    }

protected:
    /// The entries hold the host's objects, or the library's that hold them.
    void FinalRelease() noexcept
    {
        m_next = 0;
        LetGoOf(m_entries);
    }

private:
    std::vector<Entry> m_entries;
    size_t m_next;
};

} // namespace folvane
