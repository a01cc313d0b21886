#pragma once

#include <cstddef>
#include <cstring>

namespace folvane {

namespace detail {

/// A fixed number of characters, which the compiler turns into plain moves.
template <size_t kCount>
void MoveCharacters(wchar_t* to, const wchar_t* from) noexcept
{
    __builtin_memcpy(to, from, kCount * sizeof(wchar_t));
}

} // namespace detail

/// Copies `count` characters between buffers that do not overlap. Markup is written in pieces of a few characters,
/// and for those the system's copy, which moves a few bytes at a time with string instructions, costs several times
/// what these overlapping moves do.
inline void CopyCharacters(wchar_t* to, const wchar_t* from, size_t count) noexcept
{
    using detail::MoveCharacters;
    if (count > 32) {
        std::memcpy(to, from, count * sizeof(wchar_t));
    } else if (count >= 8) {
        for (size_t at = 0; at + 8 < count; at += 8)
            MoveCharacters<8>(to + at, from + at);
        MoveCharacters<8>(to + count - 8, from + count - 8);
    } else if (count >= 4) {
        MoveCharacters<4>(to, from);
        MoveCharacters<4>(to + count - 4, from + count - 4);
    } else if (count >= 2) {
        MoveCharacters<2>(to, from);
        MoveCharacters<2>(to + count - 2, from + count - 2);
    } else if (count == 1) {
        *to = *from;
    }
}

} // namespace folvane
