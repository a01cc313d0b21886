#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace folvane {

/// Distinct keys, numbered from 0 in the order in which they first came, and found again by hash.
///
/// The keys lie side by side in one vector and the table holds only their numbers, so that a new key costs no
/// allocation of its own: a page may bring thousands of styles, and every allocation takes the heap's lock.
template <class Key>
class IndexedSet {
public:
    static constexpr size_t kNone = std::numeric_limits<size_t>::max();

    size_t size() const noexcept { return m_keys.size(); }
    const Key& operator[](size_t index) const noexcept { return m_keys[index]; }

    /// The number of the key that equals `probe`, whose hash is `hash`; `kNone` when there is none.
    template <class Probe>
    size_t Find(const Probe& probe, size_t hash) const noexcept
    {
        if (m_slots.empty())
            return kNone;
        for (size_t slot = Home(hash);; slot = Next(slot)) {
            const Slot& entry = m_slots[slot];
            if (entry.index == kEmpty)
                return kNone;
            if (entry.tag == Tag(hash) && m_keys[entry.index] == probe)
                return entry.index;
        }
    }

    /// The number of the key that equals `probe`; else `make()` is added under the next number. Returns whether it
    /// was added.
    template <class Probe, class Make>
    std::pair<size_t, bool> Insert(const Probe& probe, size_t hash, Make&& make)
    {
        if (const size_t found = Find(probe, hash); found != kNone)
            return {found, false};
        if (m_keys.size() >= kMostKeys)
            throw std::bad_alloc();
        if (2 * (m_keys.size() + 1) > m_slots.size())
            Rehash();
        m_hashes.push_back(hash);
        try {
            m_keys.push_back(make());
        } catch (...) {
            m_hashes.pop_back();
            throw;
        }
        const auto index = static_cast<std::uint32_t>(m_keys.size() - 1);
        Place({Tag(hash), index}, hash);
        return {index, true};
    }

    std::pair<size_t, bool> Insert(const Key& key, size_t hash)
    {
        return Insert(key, hash, [&] { return key; });
    }

private:
    struct Slot {
        std::uint32_t tag;
        std::uint32_t index;
    };

    static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
    static constexpr size_t kMostKeys = kEmpty - 1;
    static constexpr size_t kFirstSlots = 64;

    static std::uint32_t Tag(size_t hash) noexcept { return static_cast<std::uint32_t>(hash); }
    // The high bits of a multiplicative hash are the well mixed ones.
    size_t Home(size_t hash) const noexcept { return hash >> m_shift; }
    size_t Next(size_t slot) const noexcept { return (slot + 1) & (m_slots.size() - 1); }

    void Place(Slot entry, size_t hash) noexcept
    {
        size_t slot = Home(hash);
        while (m_slots[slot].index != kEmpty)
            slot = Next(slot);
        m_slots[slot] = entry;
    }

    /// Twice the slots; nothing changes when that fails.
    void Rehash()
    {
        const size_t count = m_slots.empty() ? kFirstSlots : 2 * m_slots.size();
        std::vector<Slot> slots(count, Slot{0, kEmpty});
        m_slots.swap(slots);
        m_shift = std::numeric_limits<size_t>::digits - std::countr_zero(count);
        for (size_t index = 0; index < m_keys.size(); ++index)
            Place({Tag(m_hashes[index]), static_cast<std::uint32_t>(index)}, m_hashes[index]);
    }

    std::vector<Key> m_keys;
    /// The hash of each key, so that growing never has to compute one again.
    std::vector<size_t> m_hashes;
    /// A power of two, at most half of them in use.
    std::vector<Slot> m_slots;
    int m_shift = std::numeric_limits<size_t>::digits - 1;
};

} // namespace folvane
