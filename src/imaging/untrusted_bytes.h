#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace folvane {

/// Whether `count` items of `itemSize` bytes lie at `offset` inside `bytes`. No argument can make it overflow.
constexpr bool Holds(std::span<const BYTE> bytes, std::uint64_t offset, std::uint64_t count,
                     size_t itemSize = 1) noexcept
{
    return offset <= bytes.size() && count <= (bytes.size() - offset) / itemSize;
}

/// The value at `offset`, at any alignment. What lies beyond the end reads as zero.
template <class Value>
Value ReadAt(std::span<const BYTE> bytes, std::uint64_t offset = 0) noexcept
{
    Value value{};
    if (offset < bytes.size())
        std::memcpy(&value, bytes.data() + offset, std::min(sizeof(value), bytes.size() - offset));
    return value;
}

} // namespace folvane
