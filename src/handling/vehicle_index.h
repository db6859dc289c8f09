#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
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
    // The identifier is the whole text, which has no zero byte.
    HandlingRecord* Find(std::string_view identifier) const;

  private:
    // Open addressing with linear probing, at most four fifths full. A slot is 8 bytes, so that
    // the table of 100,000 vehicles stays in the processor's cache: each probe would otherwise
    // wait for memory. It keeps the hash, so that probing rarely has to look at a record.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = 0;  // 1 + the record's position in records_; 0 for an empty slot
    };
    std::size_t SlotOf(std::uint32_t hash, std::string_view identifier) const;
    void Grow();

    std::vector<Slot> slots_;
    std::vector<HandlingRecord*> records_;
};

// Links a copy of the record at the tail of the special list and makes it the given owner's
// special data of this kind (the owner may be null).
SpecialData* AppendSpecialDataTo(SpecialList& specials, const SpecialData& record, SpecialKind kind,
                                 HandlingRecord* owner);

}  // namespace torqlet
