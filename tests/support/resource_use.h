#pragma once

// What the process holds, in exact counts. Figures such as the working set are too noisy to show a leak.

#include <cstddef>
#include <ostream>

namespace folvane::test {

size_t GdiObjectCount();

struct ResourceUse {
    size_t heapBlocks = 0;
    size_t heapBytes = 0;
    size_t gdiObjects = 0;
    size_t kernelHandles = 0;

    /// From the first call on, freed BSTRs go back to the heap instead of into the system's cache.
    static ResourceUse Now();

    bool operator==(const ResourceUse&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const ResourceUse& use)
    {
        return out << use.heapBlocks << " heap blocks of " << use.heapBytes << " bytes, " << use.gdiObjects
                   << " GDI objects, " << use.kernelHandles << " kernel handles";
    }
};

} // namespace folvane::test
