#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace torqlet {

// The table of an open-addressing set with linear probing. A slot is 8 bytes, so that a table of
// a hundred thousand entries stays in the processor's cache; it keeps the hash, so that probing
// rarely has to compare the entries themselves.
struct HashSlot {
    std::uint32_t hash = 0;
    std::uint32_t number = 0;  // 1 + the entry's position in its owner's list; 0 for an empty slot
};

// At most four fifths full: linear probing still finds a slot in a cache line or two.
inline bool HashSlotsFull(std::size_t entries, std::size_t slots) {
    return 5 * entries > 4 * slots;
}

// The smallest power of two from `least` on that holds `entries` without being full.
inline std::size_t HashSlotsFor(std::size_t entries, std::size_t least) {
    std::size_t slots = least;
    while (HashSlotsFull(entries, slots)) slots *= 2;
    return slots;
}

// Doubles the table and puts every slot in its place again.
inline void GrowHashSlots(std::vector<HashSlot>& slots) {
    std::vector<HashSlot> old(slots.size() * 2);
    old.swap(slots);
    const std::size_t mask = slots.size() - 1;
    for (const HashSlot& slot : old) {
        if (slot.number == 0)
            continue;
        std::size_t at = slot.hash & mask;
        while (slots[at].number != 0) at = (at + 1) & mask;
        slots[at] = slot;
    }
}

}  // namespace torqlet
