#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/hash_slots.h"
#include "handling/handling_record.h"

namespace torqlet {

// Finds vehicles by identifier in constant time while a file is read, with the same answer as
// FindHandlingRecord: the first record of the name in list order. Without it, linking the special
// lines of a large file would walk the vehicle list once for every line.
class VehicleIndex {
  public:
    explicit VehicleIndex(const VehicleList& list);

    // Adds a record appended to the list; false if an earlier record has its identifier.
    bool Add(HandlingRecord* record);
    HandlingRecord* Find(const char* identifier) const;
    // The identifier is the whole text, which has no zero byte.
    HandlingRecord* Find(std::string_view identifier) const;

    // A reader that links many names fetches each name's slot into the cache a step before it
    // looks the name up, so that the wait for memory overlaps its other work.
    static std::uint32_t HashOf(std::string_view identifier);
    void Prefetch(std::uint32_t identifierHash) const;
    // Find with the identifier's hash as HashOf gave it.
    HandlingRecord* Find(std::string_view identifier, std::uint32_t identifierHash) const;

  private:
    // Open addressing: each probe of a table out of the cache would wait for memory.
    std::size_t SlotOf(std::uint32_t hash, std::string_view identifier) const;

    std::vector<HashSlot> slots_;
    std::vector<HandlingRecord*> records_;
};

// Links a copy of the record at the tail of the special list and makes it the given owner's
// special data of this kind (the owner may be null).
SpecialData* AppendSpecialDataTo(SpecialList& specials, const SpecialData& record, SpecialKind kind,
                                 HandlingRecord* owner);

}  // namespace torqlet
