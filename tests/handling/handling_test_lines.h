#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "handling/handling_reader.h"

namespace torqlet::testing {

// The 33 fields of the BLISTA example vehicle.
inline std::vector<std::string> BlistaFields() {
    return {"BLISTA", "1900.0", "2.1",  "5.5", "1.9",   "0.0",  "0.0", "0.2",   "70",
            "0.8",    "0.75",   "0.54", "5",   "170.0", "20.0", "F",   "P",     "7.0",
            "0.65",   "0",      "30.0", "1.4", "0.11",  "0.2",  "0.8", "20000", "0.25",
            "-0.15",  "0.5",    "0.0",  "2",   "0",     "1"};
}

// A vehicle line of the BLISTA fields, tab-separated and ending in a line feed, with some fields
// replaced: {column position counting A as 0, new text}.
inline std::string VehicleLine(std::initializer_list<std::pair<int, std::string>> changes = {},
                               const std::string& identifier = "BLISTA") {
    std::vector<std::string> fields = BlistaFields();
    fields[0] = identifier;
    for (const auto& [column, text] : changes) fields[column] = text;
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty())
            line += '\t';
        line += field;
    }
    return line + "\n";
}

inline ListSet ReadText(const std::string& text, FindingSink* sink = nullptr) {
    ListSet set;
    ReadHandlingText(text, set, FileFindings(sink, "handling.cfg"));
    return set;
}

// Columns A to ag of a record, for comparing two records without their links.
inline auto ValuesOf(const HandlingRecord& r) {
    const Transmission& t = r.TransmissionData;
    return std::make_tuple(
        std::string(r.Identifier), r.fMass, r.Dimensions.x, r.Dimensions.y, r.Dimensions.z,
        r.CentreOfMass.x, r.CentreOfMass.y, r.CentreOfMass.z, r.nPercentSubmerged,
        r.fTractionMultiplier, r.fTractionLoss, r.fTractionBias, t.nNumberOfGears, t.fMaxVelocity,
        t.fEngineAcceleration, t.nDriveType, t.nEngineType, r.fBrakeDeceleration, r.fBrakeBias,
        r.bABS, r.fSteeringLock, r.fSuspensionForceLevel, r.fSuspensionDampingLevel,
        r.fSeatOffsetDistance, r.fCollisionDamageMultiplier, r.nMonetaryValue,
        r.fSuspensionUpperLimit, r.fSuspensionLowerLimit, r.fSuspensionBias,
        r.fSuspensionAntiDiveMultiplier, r.nFlags, r.nFrontLights, r.nRearLights);
}

}  // namespace torqlet::testing
