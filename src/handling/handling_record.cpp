/*
 * Resets records, appends copies to the lists, finds a vehicle by identifier and picks a special
 * list by kind. CopyHandlingValues overwrites a vehicle's column values while keeping its identity
 * and links.
 */
#include "handling/handling_record.h"

#include <cstring>

#include "handling/vehicle_index.h"

namespace torqlet {

void ClearHandlingRecord(HandlingRecord& record) {
    record = HandlingRecord{};
}

void ClearSpecialData(SpecialData& record) {
    record = SpecialData{};
}

HandlingRecord* AppendHandlingRecord(VehicleList& list, const HandlingRecord& record) {
    return list.Append(record);
}

SpecialData* AppendSpecialData(VehicleList& vehicles, SpecialList& specials,
                               const SpecialData& record, SpecialKind kind) {
    return AppendSpecialDataTo(specials, record, kind,
                               FindHandlingRecord(vehicles, record.Identifier));
}

// Walks the whole list, so each lookup costs the list's length, and the first match wins.
HandlingRecord* FindHandlingRecord(const VehicleList& list, const char* identifier) {
    for (HandlingRecord& record : list) {
        if (std::strcmp(record.Identifier, identifier) == 0) {
            return &record;
        }
    }
    return nullptr;
}

SpecialList& SpecialListOf(ListSet& set, SpecialKind kind) {
    switch (kind) {
        case SpecialKind::Boat:
            return set.BoatList;
        case SpecialKind::Bike:
            return set.BikeList;
        case SpecialKind::Flying:
            break;
    }
    // Flying, and any value outside the enum, falls through to the flying list.
    return set.FlyingList;
}

const SpecialList& SpecialListOf(const ListSet& set, SpecialKind kind) {
    // The cast only reuses the other overload, which writes nothing to the set.
    return SpecialListOf(const_cast<ListSet&>(set), kind);
}

void CopyHandlingValues(HandlingRecord& target, const HandlingRecord& source) {
    // The whole source is copied, then the target's identifier and five links are restored, so the
    // target stays in its list with its specials.
    HandlingRecord values = source;
    std::memcpy(values.Identifier, target.Identifier, sizeof values.Identifier);
    values.pBikeData = target.pBikeData;
    values.pFlyingData = target.pFlyingData;
    values.pBoatData = target.pBoatData;
    values.pVehicleDef = target.pVehicleDef;
    values.pNext = target.pNext;
    target = values;
}

}  // namespace torqlet
