#include "handling/vehicle_index.h"

#include <cstdint>
#include <cstring>

#include "handling/vehicle_columns.h"

namespace torqlet {
namespace {

constexpr std::size_t kInitialSlots = 256;

// At most four fifths full: linear probing still finds a slot in a cache line or two, and the
// table of 100,000 vehicles takes 1 MB.
bool SlotsFull(std::size_t records, std::size_t slots) {
    return 5 * records > 4 * slots;
}

std::uint64_t Mix(std::uint64_t hash) {
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    return hash ^ (hash >> 33);
}

// 32 bits are plenty for a table of a few hundred thousand slots; the slot is found and compared
// by them alone, so that growing the table never looks at the records. An identifier (at most 14
// characters) is hashed 8 bytes at a time; a longer text, which no vehicle has, byte by byte.
std::uint32_t HashOf(const char* text) {
    const std::size_t length = std::strlen(text);
    std::uint64_t hash = 0;
    if (length <= 16) {
        std::uint64_t words[2] = {0, 0};
        std::memcpy(words, text, length);
        hash = Mix(words[0] * 0x9e3779b97f4a7c15ull + length) ^ words[1];
    } else {
        hash = 14695981039346656037ull;  // FNV-1a
        for (std::size_t i = 0; i < length; ++i) {
            hash = (hash ^ static_cast<unsigned char>(text[i])) * 1099511628211ull;
        }
    }
    return static_cast<std::uint32_t>(Mix(hash));
}

}  // namespace

VehicleIndex::VehicleIndex(const VehicleList& list) {
    // Room for the whole list at once: growing would move every slot again.
    std::size_t slots = kInitialSlots;
    while (SlotsFull(list.Size(), slots)) slots *= 2;
    slots_.resize(slots);
    records_.reserve(list.Size());
    for (HandlingRecord& record : list) {
        Add(&record);
    }
}

std::size_t VehicleIndex::SlotOf(std::uint32_t hash, const char* identifier) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.number == 0 ||
            (slot.hash == hash &&
             std::strcmp(records_[slot.number - 1]->Identifier, identifier) == 0)) {
            return at;
        }
    }
}

void VehicleIndex::Grow() {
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

bool VehicleIndex::Add(HandlingRecord* record) {
    if (SlotsFull(records_.size() + 1, slots_.size())) {
        Grow();
    }
    const std::uint32_t hash = HashOf(record->Identifier);
    Slot& slot = slots_[SlotOf(hash, record->Identifier)];
    if (slot.number != 0) {
        return false;
    }
    records_.push_back(record);
    slot = {hash, static_cast<std::uint32_t>(records_.size())};
    return true;
}

HandlingRecord* VehicleIndex::Find(const char* identifier) const {
    const Slot& slot = slots_[SlotOf(HashOf(identifier), identifier)];
    return slot.number == 0 ? nullptr : records_[slot.number - 1];
}

SpecialData* AppendSpecialDataTo(SpecialList& specials, const SpecialData& record, SpecialKind kind,
                                 HandlingRecord* owner) {
    SpecialData* copy = specials.Append(record);
    copy->pOwner = owner;
    if (owner) {
        owner->*SpecialColumnsOf(kind).link = copy;
    }
    return copy;
}

}  // namespace torqlet
