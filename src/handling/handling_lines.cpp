#include "handling/handling_lines.h"

#include <cstring>

#include "handling/handling_fields.h"

namespace torqlet {

int ParseVehicleLine(char* text, HandlingRecord& record) {
    char* cursor = text;
    char** at = &cursor;
    int failures = ReadTextField(at, record.Identifier, kIdentifierMaxLength);
    if (failures == 0 && std::strchr(kLineKindCharacters, record.Identifier[0]) != nullptr) {
        failures = 1;
    }
    failures += ReadNumberField(at, record.fMass);
    failures += ReadNumberField(at, record.Dimensions.x);
    failures += ReadNumberField(at, record.Dimensions.y);
    failures += ReadNumberField(at, record.Dimensions.z);
    failures += ReadNumberField(at, record.CentreOfMass.x);
    failures += ReadNumberField(at, record.CentreOfMass.y);
    failures += ReadNumberField(at, record.CentreOfMass.z);
    failures += ReadIntegerField(at, record.nPercentSubmerged);
    failures += ReadNumberField(at, record.fTractionMultiplier);
    failures += ReadNumberField(at, record.fTractionLoss);
    failures += ReadNumberField(at, record.fTractionBias);
    Transmission& transmission = record.TransmissionData;
    failures += ReadIntegerField(at, transmission.nNumberOfGears);
    failures += ReadNumberField(at, transmission.fMaxVelocity);
    failures += ReadNumberField(at, transmission.fEngineAcceleration);
    failures += ReadCharField(at, transmission.nDriveType, "FR4");
    failures += ReadCharField(at, transmission.nEngineType, "PDE");
    failures += ReadNumberField(at, record.fBrakeDeceleration);
    failures += ReadNumberField(at, record.fBrakeBias);
    failures += ReadSwitchField(at, record.bABS);
    failures += ReadNumberField(at, record.fSteeringLock);
    failures += ReadNumberField(at, record.fSuspensionForceLevel);
    failures += ReadNumberField(at, record.fSuspensionDampingLevel);
    failures += ReadNumberField(at, record.fSeatOffsetDistance);
    failures += ReadNumberField(at, record.fCollisionDamageMultiplier);
    failures += ReadIntegerField(at, record.nMonetaryValue);
    failures += ReadNumberField(at, record.fSuspensionUpperLimit);
    failures += ReadNumberField(at, record.fSuspensionLowerLimit);
    failures += ReadNumberField(at, record.fSuspensionBias);
    failures += ReadNumberField(at, record.fSuspensionAntiDiveMultiplier);
    failures += ReadFlagsField(at, record.nFlags);
    failures += ReadIntegerField(at, record.nFrontLights);
    failures += ReadIntegerField(at, record.nRearLights);
    return failures;
}

int ParseSpecialLine(char* text, SpecialData& record, SpecialKind kind) {
    char* cursor = text;
    int failures = ReadTextField(&cursor, record.Identifier, kIdentifierMaxLength);
    const int count = SpecialValueCount(kind);
    for (int i = 0; i < count; ++i) {
        failures += ReadNumberField(&cursor, record.Values[i]);
    }
    return failures;
}

}  // namespace torqlet
