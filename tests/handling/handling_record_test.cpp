/*
 * Checks the record helpers the reader builds on. They reset records to their fresh state and
 * append vehicles to a VehicleList through pNext in order. Lookup by identifier takes the first
 * exact, case-sensitive match. Special records link to the first earlier vehicle with their
 * identifier, map each SpecialKind to its list and value count, and value copies leave the
 * identifier and every link alone.
 */
#include "handling/handling_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "handling/vehicle_columns.h"

namespace torqlet {
namespace {

HandlingRecord Vehicle(const char* identifier, float mass = 1000) {
    HandlingRecord record;
    std::strcpy(record.Identifier, identifier);
    record.fMass = mass;
    return record;
}

SpecialData Special(const char* identifier, float first = 1) {
    SpecialData record;
    std::strcpy(record.Identifier, identifier);
    record.Values[0] = first;
    return record;
}

// Clearing zeroes the record and empties the identifier, except the drive and engine types, which
// return to 'F' and 'P'.
TEST(HandlingRecord, ClearGivesTheFreshState) {
    HandlingRecord record = Vehicle("X", 5);
    record.TransmissionData.nDriveType = '4';
    record.TransmissionData.nEngineType = 'E';
    record.nFlags = 7;
    // The record points at itself, so the reset of pNext to nullptr can be seen.
    record.pNext = &record;
    ClearHandlingRecord(record);
    EXPECT_STREQ(record.Identifier, "");
    EXPECT_EQ(record.fMass, 0);
    EXPECT_EQ(record.nFlags, 0u);
    EXPECT_EQ(record.TransmissionData.nDriveType, 'F');
    EXPECT_EQ(record.TransmissionData.nEngineType, 'P');
    EXPECT_EQ(record.pNext, nullptr);

    SpecialData special = Special("Y", 3);
    special.Values[17] = 4;
    special.pOwner = &record;
    ClearSpecialData(special);
    EXPECT_STREQ(special.Identifier, "");
    EXPECT_EQ(special.Values[0], 0);
    EXPECT_EQ(special.Values[17], 0);
    EXPECT_EQ(special.pOwner, nullptr);
}

TEST(HandlingRecord, AppendKeepsOrderAndFindTakesTheFirstExactMatch) {
    VehicleList list;
    HandlingRecord* first = AppendHandlingRecord(list, Vehicle("CAR", 1));
    HandlingRecord* second = AppendHandlingRecord(list, Vehicle("CAR", 2));
    HandlingRecord* other = AppendHandlingRecord(list, Vehicle("car", 3));
    EXPECT_EQ(list.First(), first);
    EXPECT_EQ(first->pNext, second);
    EXPECT_EQ(second->pNext, other);
    EXPECT_EQ(other->pNext, nullptr);
    // The duplicate CAR gives the first one, "car" matches only its own case, and the prefix "CA"
    // matches nothing.
    EXPECT_EQ(FindHandlingRecord(list, "CAR"), first);
    EXPECT_EQ(FindHandlingRecord(list, "car"), other);
    EXPECT_EQ(FindHandlingRecord(list, "CA"), nullptr);
    EXPECT_EQ(FindHandlingRecord(VehicleList{}, "CAR"), nullptr);
}

TEST(HandlingRecord, SpecialDataLinksToTheFirstEarlierVehicleAndTheLaterLineWins) {
    ListSet set;
    SpecialData* orphan =
        AppendSpecialData(set.HandlingList, set.BoatList, Special("SPEEDER"), SpecialKind::Boat);
    HandlingRecord* speeder = AppendHandlingRecord(set.HandlingList, Vehicle("SPEEDER"));
    HandlingRecord* twin = AppendHandlingRecord(set.HandlingList, Vehicle("SPEEDER"));
    SpecialData* bike1 =
        AppendSpecialData(set.HandlingList, set.BikeList, Special("SPEEDER", 1), SpecialKind::Bike);
    SpecialData* bike2 =
        AppendSpecialData(set.HandlingList, set.BikeList, Special("SPEEDER", 2), SpecialKind::Bike);
    SpecialData* flying = AppendSpecialData(set.HandlingList, set.FlyingList, Special("SPEEDER"),
                                            SpecialKind::Flying);

    // The boat line appended before any vehicle stays unlinked, and a vehicle appended later does
    // not pick it up.
    EXPECT_EQ(orphan->pOwner, nullptr);
    EXPECT_EQ(speeder->pBoatData, nullptr);
    EXPECT_EQ(bike1->pOwner, speeder);
    EXPECT_EQ(bike2->pOwner, speeder);
    // Both bike lines link to the first SPEEDER, which points to the later one. The twin gets
    // nothing, and both records stay in BikeList in order.
    EXPECT_EQ(speeder->pBikeData, bike2);
    EXPECT_EQ(speeder->pFlyingData, flying);
    EXPECT_EQ(twin->pBikeData, nullptr);
    EXPECT_EQ(set.BikeList.First(), bike1);
    EXPECT_EQ(bike1->pNext, bike2);
}

TEST(HandlingRecord, SpecialListOfAndValueCounts) {
    ListSet set;
    EXPECT_EQ(&SpecialListOf(set, SpecialKind::Boat), &set.BoatList);
    EXPECT_EQ(&SpecialListOf(set, SpecialKind::Bike), &set.BikeList);
    EXPECT_EQ(&SpecialListOf(set, SpecialKind::Flying), &set.FlyingList);
    // These value counts plus the identifier give the field counts 15, 16 and 19 named in the
    // reader's findings.
    EXPECT_EQ(SpecialColumnsOf(SpecialKind::Boat).valueCount, 14);
    EXPECT_EQ(SpecialColumnsOf(SpecialKind::Bike).valueCount, 15);
    EXPECT_EQ(SpecialColumnsOf(SpecialKind::Flying).valueCount, 18);
}

TEST(HandlingRecord, CopyHandlingValuesKeepsIdentifierAndLinks) {
    HandlingRecord source = Vehicle("BACKUP", 1500);
    source.fSuspensionAntiDiveMultiplier = 0.5f;
    // Aggregate order: 4 gears, maximum velocity 160, acceleration 20, drive 'R', engine 'D'.
    source.TransmissionData = {4, 160, 20, 'R', 'D'};
    source.bABS = 1;
    source.nFlags = 0x9A00;
    source.nRearLights = 3;
    SpecialData foreign;
    source.pBikeData = &foreign;
    source.pBoatData = &foreign;
    source.pFlyingData = &foreign;
    // All four links in the source point elsewhere, so the copy can be seen to keep the target's
    // own links.
    source.pNext = &source;

    HandlingRecord target = Vehicle("CURRENT", 900);
    SpecialData own;
    target.pBikeData = &own;
    CopyHandlingValues(target, source);

    EXPECT_STREQ(target.Identifier, "CURRENT");
    EXPECT_EQ(target.fMass, 1500);
    EXPECT_EQ(target.fSuspensionAntiDiveMultiplier, 0.5f);
    EXPECT_EQ(target.TransmissionData.nNumberOfGears, 4);
    EXPECT_EQ(target.TransmissionData.nDriveType, 'R');
    EXPECT_EQ(target.TransmissionData.nEngineType, 'D');
    EXPECT_EQ(target.bABS, 1);
    EXPECT_EQ(target.nFlags, 0x9A00u);
    EXPECT_EQ(target.nRearLights, 3);
    // The target's bike link and its null boat, flying and next links survive, along with its
    // identifier; every other value comes from the source.
    EXPECT_EQ(target.pBikeData, &own);
    EXPECT_EQ(target.pBoatData, nullptr);
    EXPECT_EQ(target.pFlyingData, nullptr);
    EXPECT_EQ(target.pNext, nullptr);
}

}  // namespace
}  // namespace torqlet
