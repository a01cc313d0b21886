#pragma once

#include "engine/faults.h"

namespace folvane::test {

/// Counts the allocations of the library's code for as long as it lives, and refuses some of them. It sees `malloc`,
/// and with it `operator new`, libpng and zlib, and it sees new BSTRs. The engine's own allocations pass uncounted.
/// One at a time, and only while a single thread runs.
class AllocationGuard {
public:
    /// Counted from 1, both included. By default none.
    struct Refused {
        size_t first = 0;
        size_t last = 0;
    };

    AllocationGuard() : AllocationGuard(Refused{}) {}
    explicit AllocationGuard(Refused refused);
    AllocationGuard(const AllocationGuard&) = delete;
    ~AllocationGuard();

    size_t Blocks() const { return m_blocks; }
    size_t Bstrs() const { return m_bstrs; }
    size_t Total() const { return m_blocks + m_bstrs; }

private:
    static void* Malloc(size_t size);
    static BSTR AllocString(const OLECHAR* text);
    static BSTR AllocStringLen(const OLECHAR* text, UINT length);
    bool Grants(size_t& count);

    const sample::CountCalls m_tracksEngineWork;
    const Refused m_refused;
    size_t m_blocks = 0;
    size_t m_bstrs = 0;
};

} // namespace folvane::test
