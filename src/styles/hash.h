/*
 * Folds a few integer-like values into one hash whose high bits are well mixed, which is where
 * `IndexedSet` takes its slot from.
 */
#pragma once

#include <cstddef>

namespace folvane {

// Each value is mixed in and the result multiplied, so order counts: (0, 1) and (1, 0) differ.
// Leading zeros leave the hash at 0, so (1) and (0, 1) collide, and users must still compare the
// keys. For (1) the hash is the constant itself; with 64 slots `IndexedSet` shifts it by 58 and
// starts at slot 39. Negative values such as `VARIANT_TRUE` are sign-extended by the cast.
template <class... Values>
constexpr size_t HashOf(Values... values) noexcept
{
    // The constant is odd, so multiplying modulo 2^64 maps different inputs to different results.
    // An even one would lose the top bits.
    constexpr size_t kGoldenRatio = 0x9E37'79B9'7F4A'7C15;
    size_t hash = 0;
    ((hash = (hash ^ hash >> 29 ^ static_cast<size_t>(values)) * kGoldenRatio), ...);
    return hash;
}

} // namespace folvane
