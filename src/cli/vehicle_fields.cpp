#include "cli/vehicle_fields.h"

#include "base/numbers.h"
#include "handling/handling_flags.h"

namespace torqlet {
namespace {

// Floats as the editor's edit boxes show them.
std::string Float(float value) {
    return FormatFixed(value, 2);
}
std::string Int(std::int32_t value) {
    return std::to_string(value);
}

std::string DriveType(char type) {
    const char* word = type == 'F' ? "FWD" : type == 'R' ? "RWD" : type == '4' ? "4WD" : "?";
    return std::string(1, type) + " (" + word + ")";
}

std::string EngineType(char type) {
    const char* word = type == 'P'   ? "Petrol"
                       : type == 'D' ? "Diesel"
                       : type == 'E' ? "Electric"
                                     : "?";
    return std::string(1, type) + " (" + word + ")";
}

std::string Lights(std::int32_t value) {
    static const char* const kWords[] = {"Long", "Small", "Big", "Tall"};
    const char* word = value >= 0 && value <= 3 ? kWords[value] : "?";
    return Int(value) + " (" + word + ")";
}

using R = const HandlingRecord&;

}  // namespace

const std::array<HandlingColumn, 33> kHandlingColumns = {{
    {"A", "Identifier", [](R r) { return std::string(r.Identifier); }, nullptr},
    {"B", "fMass", [](R r) { return Float(r.fMass); }, nullptr},
    {"C", "Dimensions.x", [](R r) { return Float(r.Dimensions.x); }, nullptr},
    {"D", "Dimensions.y", [](R r) { return Float(r.Dimensions.y); }, nullptr},
    {"E", "Dimensions.z", [](R r) { return Float(r.Dimensions.z); }, nullptr},
    {"F", "CentreOfMass.x", [](R r) { return Float(r.CentreOfMass.x); }, nullptr},
    {"G", "CentreOfMass.y", [](R r) { return Float(r.CentreOfMass.y); }, nullptr},
    {"H", "CentreOfMass.z", [](R r) { return Float(r.CentreOfMass.z); }, nullptr},
    {"I", "nPercentSubmerged", [](R r) { return Int(r.nPercentSubmerged); }, nullptr},
    {"J", "fTractionMultiplier", [](R r) { return Float(r.fTractionMultiplier); },
     "Bank Force Mult"},
    {"K", "fTractionLoss", [](R r) { return Float(r.fTractionLoss); }, "Rudder Turn Force"},
    {"L", "fTractionBias", [](R r) { return Float(r.fTractionBias); }, "Speed Steer Falloff"},
    {"M", "TransmissionData.nNumberOfGears",
     [](R r) { return Int(r.TransmissionData.nNumberOfGears); }, nullptr},
    {"N", "TransmissionData.fMaxVelocity",
     [](R r) { return Float(r.TransmissionData.fMaxVelocity); }, nullptr},
    {"O", "TransmissionData.fEngineAcceleration",
     [](R r) { return Float(r.TransmissionData.fEngineAcceleration); }, nullptr},
    {"P", "TransmissionData.nDriveType",
     [](R r) { return DriveType(r.TransmissionData.nDriveType); }, nullptr},
    {"Q", "TransmissionData.nEngineType",
     [](R r) { return EngineType(r.TransmissionData.nEngineType); }, nullptr},
    {"R", "fBrakeDeceleration", [](R r) { return Float(r.fBrakeDeceleration); },
     "Vertical Wave Hit Limit"},
    {"S", "fBrakeBias", [](R r) { return Float(r.fBrakeBias); }, "Forward Wave Hit Brake"},
    {"T", "bABS", [](R r) { return Int(r.bABS); }, nullptr},
    {"U", "fSteeringLock", [](R r) { return Float(r.fSteeringLock); }, nullptr},
    {"V", "fSuspensionForceLevel", [](R r) { return Float(r.fSuspensionForceLevel); },
     "WaterResistance Volume Mult"},
    {"W", "fSuspensionDampingLevel", [](R r) { return Float(r.fSuspensionDampingLevel); },
     "Water Damping Mult"},
    {"X", "fSeatOffsetDistance", [](R r) { return Float(r.fSeatOffsetDistance); }, nullptr},
    {"Y", "fCollisionDamageMultiplier", [](R r) { return Float(r.fCollisionDamageMultiplier); },
     nullptr},
    {"Z", "nMonetaryValue", [](R r) { return Int(r.nMonetaryValue); }, nullptr},
    {"aa", "fSuspensionUpperLimit", [](R r) { return Float(r.fSuspensionUpperLimit); }, nullptr},
    {"ab", "fSuspensionLowerLimit", [](R r) { return Float(r.fSuspensionLowerLimit); },
     "Handbrake Drag Mult"},
    {"ac", "fSuspensionBias", [](R r) { return Float(r.fSuspensionBias); }, "Sideslip Force"},
    {"ad", "fSuspensionAntiDiveMultiplier",
     [](R r) { return Float(r.fSuspensionAntiDiveMultiplier); }, nullptr},
    {"ae", "nFlags", [](R r) { return DescribeFlags(r.nFlags); }, nullptr},
    {"af", "nFrontLights", [](R r) { return Lights(r.nFrontLights); }, nullptr},
    {"ag", "nRearLights", [](R r) { return Lights(r.nRearLights); }, nullptr},
}};

const SpecialLabels& SpecialLabelsOf(SpecialKind kind) {
    static const SpecialLabels kBike = {
        "Bike Data",
        15,
        {"LeanFwdCOM", "LeanFwdForce", "LeanBakCOM", "LeanBackForce", "MaxLean", "FullAnimLean",
         "DesLean", "SpeedSteer", "SlipSteer", "NoPlayerCOMz", "WheelieAng", "StoppieAng",
         "WheelieSteer", "WheelieStabMult", "StoppieStabMult"},
    };
    static const SpecialLabels kBoat = {
        "Boat Data",
        14,
        {"ThrustY", "ThrustZ", "ThrustAppZ", "AqPlaneForce", "AqPlaneLimit", "AqPlaneOffset",
         "WaveAudioMult", "MoveResX", "MoveResY", "MoveResZ", "TurnResX", "TurnResY", "TurnResZ",
         "Look_L_R_BehindCamHeight"},
    };
    // The file's own header names columns Q and S both "SpeedRes.z"; the letters tell them apart.
    static const SpecialLabels kFlying = {
        "Plane/Heli Data",
        18,
        {"Thrust", "ThrustFallOff", "Yaw", "YawStab", "SideSlip", "Roll", "RollStab", "Pitch",
         "PitchStab", "FormLift", "AttackLift", "MoveRes", "TurnRes.x", "TurnRes.y", "TurnRes.z",
         "SpeedRes.z", "SpeedRes.y", "SpeedRes.z"},
    };
    switch (kind) {
        case SpecialKind::Bike:
            return kBike;
        case SpecialKind::Boat:
            return kBoat;
        case SpecialKind::Flying:
            break;
    }
    return kFlying;
}

std::string DescribeFlags(std::uint32_t flags) {
    std::string text;
    AppendHexUpper(text, flags);
    std::string names;
    std::uint32_t unnamed = flags;
    for (const FlagName& flag : kFlagNames) {
        if ((flags & flag.bit) == 0)
            continue;
        if (!names.empty())
            names += ", ";
        names += flag.name;
        unnamed &= ~flag.bit;
    }
    if (unnamed != 0) {
        if (!names.empty())
            names += ", ";
        names += "unnamed ";
        AppendHexUpper(names, unnamed);
    }
    if (!names.empty())
        text += " (" + names + ")";
    return text;
}

}  // namespace torqlet
