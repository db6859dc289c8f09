/*
 * Keeps an open-addressing table whose slots hold an identifier's hash and its record's position
 * in records_ plus one, with zero marking an empty slot. The constructor sizes the table for the
 * whole list and adds records in list order. Add refuses a name it already holds, so the first
 * record of a name stays the answer. Prefetch masks the hash as the probe does, so it fetches the
 * slot Find probes first.
 */
#include "handling/vehicle_index.h"

#include <cstdint>

#include "base/short_text_hash.h"
#include "handling/vehicle_columns.h"

namespace torqlet {
namespace {

// The table of 100,000 vehicles takes 1 MB.
constexpr std::size_t kInitialSlots = 256;

// A record's identifier up to its terminator, found within its 16 bytes.
std::string_view IdentifierOf(const HandlingRecord& record) {
    std::size_t length = 0;
    while (length < sizeof record.Identifier && record.Identifier[length] != '\0') ++length;
    return {record.Identifier, length};
}

}  // namespace

VehicleIndex::VehicleIndex(const VehicleList& list) {
    // Room for the whole list at once: growing would move every slot again.
    slots_.resize(HashSlotsFor(list.Size(), kInitialSlots));
    records_.reserve(list.Size());
    for (HandlingRecord& record : list) {
        Add(&record);
    }
}

std::size_t VehicleIndex::SlotOf(std::uint32_t hash, std::string_view identifier) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const HashSlot& slot = slots_[at];
        // The probe ends at an empty slot or at the name's own slot; the hash is compared first,
        // so most other names are passed over without comparing text.
        if (slot.number == 0 ||
            (slot.hash == hash && IdentifierOf(*records_[slot.number - 1]) == identifier)) {
            return at;
        }
    }
}

bool VehicleIndex::Add(HandlingRecord* record) {
    // Growth comes before the probe, so the slot found below belongs to the table the record goes
    // into.
    if (HashSlotsFull(records_.size() + 1, slots_.size())) {
        GrowHashSlots(slots_);
    }
    const std::string_view identifier = IdentifierOf(*record);
    const std::uint32_t hash = ShortTextHash(identifier);
    HashSlot& slot = slots_[SlotOf(hash, identifier)];
    if (slot.number != 0) {
        return false;
    }
    records_.push_back(record);
    // Storing the position plus one keeps zero free to mark an empty slot: the first record is
    // stored as 1.
    slot = {hash, static_cast<std::uint32_t>(records_.size())};
    return true;
}

HandlingRecord* VehicleIndex::Find(const char* identifier) const {
    return Find(std::string_view(identifier));
}

HandlingRecord* VehicleIndex::Find(std::string_view identifier) const {
    return Find(identifier, ShortTextHash(identifier));
}

std::uint32_t VehicleIndex::HashOf(std::string_view identifier) {
    return ShortTextHash(identifier);
}

void VehicleIndex::Prefetch(std::uint32_t identifierHash) const {
#if defined(__GNUC__)
    __builtin_prefetch(&slots_[identifierHash & (slots_.size() - 1)]);
#else
    (void)identifierHash;
#endif
}

HandlingRecord* VehicleIndex::Find(std::string_view identifier,
                                   std::uint32_t identifierHash) const {
    const HashSlot& slot = slots_[SlotOf(identifierHash, identifier)];
    return slot.number == 0 ? nullptr : records_[slot.number - 1];
}

SpecialData* AppendSpecialDataTo(SpecialList& specials, const SpecialData& record, SpecialKind kind,
                                 HandlingRecord* owner) {
    SpecialData* copy = specials.Append(record);
    copy->pOwner = owner;
    // A null owner leaves the copy in the list without linking it to any vehicle.
    if (owner) {
        owner->*SpecialColumnsOf(kind).link = copy;
    }
    return copy;
}

}  // namespace torqlet
