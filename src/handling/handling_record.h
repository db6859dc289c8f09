#pragma once

#include <cstdint>

#include "base/record_list.h"

namespace torqlet {

struct VehicleDef;
struct HandlingRecord;

// Longest vehicle identifier (column A) that the game and the editor accept.
inline constexpr int kIdentifierMaxLength = 14;
// Most values a special line carries (a flying line's).
inline constexpr int kSpecialValueCount = 18;

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct Transmission {
    std::int32_t nNumberOfGears = 0;
    float fMaxVelocity = 0;
    float fEngineAcceleration = 0;
    char nDriveType = 'F';   // 'F', 'R' or '4'
    char nEngineType = 'P';  // 'P', 'D' or 'E'
};

// One boat ("%"), bike ("!") or flying ("$") line: the identifier of its vehicle and up to 18
// values.
struct SpecialData {
    char Identifier[16] = {};
    float Values[kSpecialValueCount] = {};
    HandlingRecord* pOwner = nullptr;
    SpecialData* pNext = nullptr;
};

// The kinds of special line; their columns are described in vehicle_columns.h.
enum class SpecialKind { Boat, Bike, Flying };

// One vehicle line of the handling file, columns A to ag in order.
struct HandlingRecord {
    char Identifier[16] = {};                 // A
    float fMass = 0;                          // B
    Vector3 Dimensions;                       // C D E
    Vector3 CentreOfMass;                     // F G H
    std::int32_t nPercentSubmerged = 0;       // I
    float fTractionMultiplier = 0;            // J
    float fTractionLoss = 0;                  // K
    float fTractionBias = 0;                  // L
    Transmission TransmissionData;            // M N O P Q
    float fBrakeDeceleration = 0;             // R
    float fBrakeBias = 0;                     // S
    std::int32_t bABS = 0;                    // T
    float fSteeringLock = 0;                  // U
    float fSuspensionForceLevel = 0;          // V
    float fSuspensionDampingLevel = 0;        // W
    float fSeatOffsetDistance = 0;            // X
    float fCollisionDamageMultiplier = 0;     // Y
    std::int32_t nMonetaryValue = 0;          // Z
    float fSuspensionUpperLimit = 0;          // aa
    float fSuspensionLowerLimit = 0;          // ab
    float fSuspensionBias = 0;                // ac
    float fSuspensionAntiDiveMultiplier = 0;  // ad
    std::uint32_t nFlags = 0;                 // ae
    std::int32_t nFrontLights = 0;            // af
    std::int32_t nRearLights = 0;             // ag

    SpecialData* pBikeData = nullptr;
    SpecialData* pFlyingData = nullptr;
    SpecialData* pBoatData = nullptr;
    VehicleDef* pVehicleDef = nullptr;
    HandlingRecord* pNext = nullptr;
};

using VehicleList = RecordList<HandlingRecord>;
using SpecialList = RecordList<SpecialData>;

// One loaded handling file: its vehicle lines and its three kinds of special lines, in file order.
struct ListSet {
    VehicleList HandlingList;
    SpecialList FlyingList;
    SpecialList BikeList;
    SpecialList BoatList;
};

void ClearHandlingRecord(HandlingRecord& record);
void ClearSpecialData(SpecialData& record);

HandlingRecord* AppendHandlingRecord(VehicleList& list, const HandlingRecord& record);

// Appends a copy to the special list and links it with the first vehicle of its identifier;
// that vehicle's link of this kind then points to the copy, replacing any earlier one.
SpecialData* AppendSpecialData(VehicleList& vehicles, SpecialList& specials,
                               const SpecialData& record, SpecialKind kind);

// The first record whose Identifier equals the text byte for byte, or null.
HandlingRecord* FindHandlingRecord(const VehicleList& list, const char* identifier);

// The special list of the given kind in a set.
SpecialList& SpecialListOf(ListSet& set, SpecialKind kind);
const SpecialList& SpecialListOf(const ListSet& set, SpecialKind kind);

// Copies the values of columns B to ag; identifier and links stay.
void CopyHandlingValues(HandlingRecord& target, const HandlingRecord& source);

}  // namespace torqlet
