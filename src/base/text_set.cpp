/*
 * Open-addressing set in which each slot holds a hash and a 1-based number into texts_, so number
 * 0 marks a free slot.
 */
#include "base/text_set.h"

#include "base/short_text_hash.h"

namespace torqlet {

TextSet::TextSet(std::size_t expected) {
    slots_.resize(HashSlotsFor(expected, 16));
    texts_.reserve(expected);
}

bool TextSet::Insert(std::string_view text) {
    // Growth comes before the index is computed, because growing moves the slots.
    if (HashSlotsFull(texts_.size() + 1, slots_.size()))
        GrowHashSlots(slots_);
    const std::uint32_t hash = ShortTextHash(text);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    for (; slots_[at].number != 0; at = (at + 1) & mask) {
        // The stored hash is compared first, so texts are compared only on a full 32-bit match.
        if (slots_[at].hash == hash && texts_[slots_[at].number - 1] == text)
            return false;
    }
    texts_.push_back(text);
    slots_[at] = {hash, static_cast<std::uint32_t>(texts_.size())};
    return true;
}

}  // namespace torqlet
