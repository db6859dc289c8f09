#include "base/text_set.h"

#include "base/short_text_hash.h"

namespace torqlet {
namespace {

bool SlotsFull(std::size_t texts, std::size_t slots) {
    return 5 * texts > 4 * slots;
}

}  // namespace

TextSet::TextSet(std::size_t expected) {
    std::size_t slots = 16;
    while (SlotsFull(expected, slots)) slots *= 2;
    slots_.resize(slots);
    texts_.reserve(expected);
}

void TextSet::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.number == 0)
            continue;
        std::size_t at = slot.hash & mask;
        while (slots_[at].number != 0) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

bool TextSet::Insert(std::string_view text) {
    if (SlotsFull(texts_.size() + 1, slots_.size()))
        Grow();
    const std::uint32_t hash = ShortTextHash(text);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    for (; slots_[at].number != 0; at = (at + 1) & mask) {
        if (slots_[at].hash == hash && texts_[slots_[at].number - 1] == text)
            return false;
    }
    texts_.push_back(text);
    slots_[at] = {hash, static_cast<std::uint32_t>(texts_.size())};
    return true;
}

}  // namespace torqlet
