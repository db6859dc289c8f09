#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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

  private:
    // Open addressing with linear probing; at most half full. The hash is kept beside the record
    // so that probing rarely has to look at a record itself.
    struct Slot {
        std::uint64_t hash = 0;
        HandlingRecord* record = nullptr;
    };
    std::size_t SlotOf(std::uint64_t hash, const char* identifier) const;
    void Grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// Links a copy of the record at the tail of the special list and makes it the given owner's
// special data of this kind (the owner may be null).
SpecialData* AppendSpecialDataTo(SpecialList& specials, const SpecialData& record, SpecialKind kind,
                                 HandlingRecord* owner);

}  // namespace torqlet
