#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "handling/handling_record.h"

namespace torqlet {

// The columns of the handling file's lines: what each holds, how it is written and shown, and
// where a record keeps it. The reader, the writer, the editor's panel and torqlet-cli all walk
// these tables rather than naming the fields one by one.

// What a column holds; the kind decides how a field is checked, stored, written and shown.
enum class FieldKind {
    Identifier,  // 1 to 14 characters
    Number,      // a float, read as far as it goes
    Integer,     // a whole number, read as far as it goes
    DriveType,   // one of the codes F, R and 4
    EngineType,  // one of the codes P, D and E
    Switch,      // 0 or 1
    Flags,       // 1 to 7 hexadecimal digits in upper case
    Lights,      // a whole number; 0 to 3 have names
};

// The one-character codes a field of the kind may hold ("FR4", "PDE", "01"); empty for kinds
// that take any token or are checked otherwise.
std::string_view FieldCodes(FieldKind kind);

// The editor's words for the values of a kind, in the order its lists offer them: one per code of
// FieldCodes for the drive and engine type, one per value from 0 for the lights; empty for the
// other kinds.
std::span<const char* const> FieldWords(FieldKind kind);

// The word of one value of a coded kind (a code character, or a lights value), or null.
const char* FieldWord(FieldKind kind, std::int32_t value);

// Decimals of the floats in the editor's edit boxes and in torqlet-cli show.
inline constexpr int kShownDecimals = 2;

// Where a record keeps a column's value.
template <typename T>
using RecordField = T& (*)(HandlingRecord&);
using IdentifierText = decltype(HandlingRecord::Identifier);

// One column of a vehicle line. Of the accessors only the one of the kind's type is set.
struct VehicleColumn {
    std::string_view letter;  // the file's label: "A" to "Z", then "aa" to "ag"
    std::string_view name;    // the file's name of the field: "fMass", "Dimensions.x"
    FieldKind kind = FieldKind::Number;
    int writtenDecimals = 0;  // numbers: in the written file
    int shownDecimals = 0;    // numbers: in the editor's edit boxes and torqlet-cli show
    // The editor's English name of the field: its label, and how its messages name it; for a
    // column with a boat meaning, its wording for any other vehicle.
    const char* title = nullptr;
    const char* boatMeaning = nullptr;  // what the column means for a vehicle with IS_BOAT

    RecordField<IdentifierText> text = nullptr;   // Identifier
    RecordField<float> number = nullptr;          // Number
    RecordField<std::int32_t> integer = nullptr;  // Integer, Switch, Lights
    RecordField<char> code = nullptr;             // DriveType, EngineType
    RecordField<std::uint32_t> flags = nullptr;   // Flags
};

// The rows of the table below.
namespace column_rows {

using R = HandlingRecord;

constexpr VehicleColumn Column(std::string_view letter, std::string_view name, FieldKind kind) {
    VehicleColumn column{};
    column.letter = letter;
    column.name = name;
    column.kind = kind;
    return column;
}
constexpr VehicleColumn Identifier(std::string_view letter, std::string_view name,
                                   RecordField<IdentifierText> field) {
    VehicleColumn column = Column(letter, name, FieldKind::Identifier);
    column.text = field;
    return column;
}
constexpr VehicleColumn Number(std::string_view letter, std::string_view name, int writtenDecimals,
                               RecordField<float> field) {
    VehicleColumn column = Column(letter, name, FieldKind::Number);
    column.writtenDecimals = writtenDecimals;
    column.shownDecimals = kShownDecimals;
    column.number = field;
    return column;
}
constexpr VehicleColumn Titled(VehicleColumn column, const char* title) {
    column.title = title;
    return column;
}
// A float column whose label the editor changes for a boat.
constexpr VehicleColumn BoatNumber(std::string_view letter, std::string_view name,
                                   int writtenDecimals, const char* carWording,
                                   const char* boatMeaning, RecordField<float> field) {
    VehicleColumn column = Number(letter, name, writtenDecimals, field);
    column.title = carWording;
    column.boatMeaning = boatMeaning;
    return column;
}
// The builders below refuse, while compiling, a kind that their accessor does not fit.
constexpr VehicleColumn Whole(std::string_view letter, std::string_view name, FieldKind kind,
                              RecordField<std::int32_t> field) {
    if (kind != FieldKind::Integer && kind != FieldKind::Switch && kind != FieldKind::Lights)
        throw "a whole-number column holds an integer, a switch or lights";
    VehicleColumn column = Column(letter, name, kind);
    column.integer = field;
    return column;
}
constexpr VehicleColumn Code(std::string_view letter, std::string_view name, FieldKind kind,
                             RecordField<char> field) {
    if (kind != FieldKind::DriveType && kind != FieldKind::EngineType)
        throw "a code column holds a drive or engine type";
    VehicleColumn column = Column(letter, name, kind);
    column.code = field;
    return column;
}
constexpr VehicleColumn Flags(std::string_view letter, std::string_view name,
                              RecordField<std::uint32_t> field) {
    VehicleColumn column = Column(letter, name, FieldKind::Flags);
    column.flags = field;
    return column;
}

}  // namespace column_rows

inline constexpr int kVehicleColumnCount = 33;

// The columns A to ag of a vehicle line, in file order. A number's row gives the decimals the file
// has it with: one for fMass, two for every other float.
inline constexpr std::array<VehicleColumn, kVehicleColumnCount> kVehicleColumns = [] {
    using namespace column_rows;
    using K = FieldKind;
    return std::array<VehicleColumn, kVehicleColumnCount>{{
        Titled(Identifier("A", "Identifier", [](R& r) -> IdentifierText& { return r.Identifier; }),
               "Identifier"),
        Titled(Number("B", "fMass", 1, [](R& r) -> float& { return r.fMass; }), "Mass"),
        Titled(Number("C", "Dimensions.x", 2, [](R& r) -> float& { return r.Dimensions.x; }),
               "Dimensions X"),
        Titled(Number("D", "Dimensions.y", 2, [](R& r) -> float& { return r.Dimensions.y; }),
               "Dimensions Y"),
        Titled(Number("E", "Dimensions.z", 2, [](R& r) -> float& { return r.Dimensions.z; }),
               "Dimensions Z"),
        Titled(Number("F", "CentreOfMass.x", 2, [](R& r) -> float& { return r.CentreOfMass.x; }),
               "Centre of Mass X"),
        Titled(Number("G", "CentreOfMass.y", 2, [](R& r) -> float& { return r.CentreOfMass.y; }),
               "Centre of Mass Y"),
        Titled(Number("H", "CentreOfMass.z", 2, [](R& r) -> float& { return r.CentreOfMass.z; }),
               "Centre of Mass Z"),
        Titled(Whole("I", "nPercentSubmerged", K::Integer,
                     [](R& r) -> std::int32_t& { return r.nPercentSubmerged; }),
               "Percent Submerged"),
        BoatNumber("J", "fTractionMultiplier", 2, "Traction Multiplier", "Bank Force Mult",
                   [](R& r) -> float& { return r.fTractionMultiplier; }),
        BoatNumber("K", "fTractionLoss", 2, "Traction Loss", "Rudder Turn Force",
                   [](R& r) -> float& { return r.fTractionLoss; }),
        BoatNumber("L", "fTractionBias", 2, "Traction Bias", "Speed Steer Falloff",
                   [](R& r) -> float& { return r.fTractionBias; }),
        Titled(Whole("M", "TransmissionData.nNumberOfGears", K::Integer,
                     [](R& r) -> std::int32_t& { return r.TransmissionData.nNumberOfGears; }),
               "Number of Gears"),
        Titled(Number("N", "TransmissionData.fMaxVelocity", 2,
                      [](R& r) -> float& { return r.TransmissionData.fMaxVelocity; }),
               "Max Velocity"),
        Titled(Number("O", "TransmissionData.fEngineAcceleration", 2,
                      [](R& r) -> float& { return r.TransmissionData.fEngineAcceleration; }),
               "Engine Acceleration"),
        Titled(Code("P", "TransmissionData.nDriveType", K::DriveType,
                    [](R& r) -> char& { return r.TransmissionData.nDriveType; }),
               "Drive Type"),
        Titled(Code("Q", "TransmissionData.nEngineType", K::EngineType,
                    [](R& r) -> char& { return r.TransmissionData.nEngineType; }),
               "Engine Type"),
        BoatNumber("R", "fBrakeDeceleration", 2, "Brake Deceleration", "Vertical Wave Hit Limit",
                   [](R& r) -> float& { return r.fBrakeDeceleration; }),
        BoatNumber("S", "fBrakeBias", 2, "Brake Bias", "Forward Wave Hit Brake",
                   [](R& r) -> float& { return r.fBrakeBias; }),
        Titled(Whole("T", "bABS", K::Switch, [](R& r) -> std::int32_t& { return r.bABS; }), "ABS"),
        Titled(Number("U", "fSteeringLock", 2, [](R& r) -> float& { return r.fSteeringLock; }),
               "Steering Lock"),
        BoatNumber("V", "fSuspensionForceLevel", 2, "Suspension Force Level",
                   "WaterResistance Volume Mult",
                   [](R& r) -> float& { return r.fSuspensionForceLevel; }),
        BoatNumber("W", "fSuspensionDampingLevel", 2, "Suspension Damping Level",
                   "Water Damping Mult", [](R& r) -> float& { return r.fSuspensionDampingLevel; }),
        Titled(Number("X", "fSeatOffsetDistance", 2,
                      [](R& r) -> float& { return r.fSeatOffsetDistance; }),
               "Seat Offset Distance"),
        Titled(Number("Y", "fCollisionDamageMultiplier", 2,
                      [](R& r) -> float& { return r.fCollisionDamageMultiplier; }),
               "Collision Damage Multiplier"),
        Titled(Whole("Z", "nMonetaryValue", K::Integer,
                     [](R& r) -> std::int32_t& { return r.nMonetaryValue; }),
               "Monetary Value"),
        Titled(Number("aa", "fSuspensionUpperLimit", 2,
                      [](R& r) -> float& { return r.fSuspensionUpperLimit; }),
               "Suspension Upper Limit"),
        BoatNumber("ab", "fSuspensionLowerLimit", 2, "Suspension Lower Limit",
                   "Handbrake Drag Mult", [](R& r) -> float& { return r.fSuspensionLowerLimit; }),
        BoatNumber("ac", "fSuspensionBias", 2, "Suspension Front/Rear Bias", "Sideslip Force",
                   [](R& r) -> float& { return r.fSuspensionBias; }),
        Titled(Number("ad", "fSuspensionAntiDiveMultiplier", 2,
                      [](R& r) -> float& { return r.fSuspensionAntiDiveMultiplier; }),
               "Suspension Anti-Dive Multiplier"),
        Titled(Flags("ae", "nFlags", [](R& r) -> std::uint32_t& { return r.nFlags; }), "Flags"),
        Titled(Whole("af", "nFrontLights", K::Lights,
                     [](R& r) -> std::int32_t& { return r.nFrontLights; }),
               "Front Lights"),
        Titled(Whole("ag", "nRearLights", K::Lights,
                     [](R& r) -> std::int32_t& { return r.nRearLights; }),
               "Rear Lights"),
    }};
}();

// The column of the file's name, found while compiling: a name that no column has does not build.
consteval const VehicleColumn& ColumnNamed(std::string_view name) {
    for (const VehicleColumn& column : kVehicleColumns) {
        if (column.name == name)
            return column;
    }
    throw "no vehicle column of this name";
}

// The label of a column by its position, counting A as 0. Special lines label their columns as
// vehicle lines do.
constexpr std::string_view ColumnLetter(std::size_t column) {
    return kVehicleColumns[column].letter;
}

// A column's value in a record that is only read.
template <typename T>
const T& ValueIn(RecordField<T> field, const HandlingRecord& record) {
    return field(const_cast<HandlingRecord&>(record));
}

// One kind of special line: its identifier (column A), then its values (B onwards).
struct SpecialColumns {
    SpecialKind kind;
    const char* name;     // "boat": how the reader's findings name its lines
    char lineCharacter;   // the first character of its lines
    const char* caption;  // the editor's caption of the group that shows the values
    int valueCount;       // values after the identifier
    // The values' names, as the file's header and the editor's panel give them; "" past valueCount.
    std::array<const char*, kSpecialValueCount> names;
    std::array<int, kSpecialValueCount> writtenDecimals;
    SpecialData* HandlingRecord::*link;  // the vehicle's pointer to its line of this kind
};

// Decimals of the special values in the editor's panel and in torqlet-cli show, as "%f".
inline constexpr int kSpecialShownDecimals = 6;

// clang-format off
// The three kinds in the order of the written file's sections.
inline constexpr std::array<SpecialColumns, 3> kSpecialColumns = {{
    {SpecialKind::Boat, "boat", '%', "Boat Data", 14,
     {"ThrustY", "ThrustZ", "ThrustAppZ", "AqPlaneForce", "AqPlaneLimit", "AqPlaneOffset",
      "WaveAudioMult", "MoveResX", "MoveResY", "MoveResZ", "TurnResX", "TurnResY", "TurnResZ",
      "Look_L_R_BehindCamHeight", "", "", "", ""},
     {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
     &HandlingRecord::pBoatData},
    {SpecialKind::Bike, "bike", '!', "Bike Data", 15,
     {"LeanFwdCOM", "LeanFwdForce", "LeanBakCOM", "LeanBackForce", "MaxLean", "FullAnimLean",
      "DesLean", "SpeedSteer", "SlipSteer", "NoPlayerCOMz", "WheelieAng", "StoppieAng",
      "WheelieSteer", "WheelieStabMult", "StoppieStabMult", "", "", ""},
     {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
     &HandlingRecord::pBikeData},
    // The file's own header names columns Q and S both "SpeedRes.z"; the letters tell them apart.
    {SpecialKind::Flying, "flying", '$', "Plane/Heli Data", 18,
     {"Thrust", "ThrustFallOff", "Yaw", "YawStab", "SideSlip", "Roll", "RollStab", "Pitch",
      "PitchStab", "FormLift", "AttackLift", "MoveRes", "TurnRes.x", "TurnRes.y", "TurnRes.z",
      "SpeedRes.z", "SpeedRes.y", "SpeedRes.z"},
     {4, 2, 5, 3, 2, 4, 3, 4, 4, 3, 3, 4, 3, 3, 3, 1, 1, 1},
     &HandlingRecord::pFlyingData},
}};
// clang-format on

const SpecialColumns& SpecialColumnsOf(SpecialKind kind);

// The kind whose lines begin with the character, or null.
const SpecialColumns* SpecialColumnsStartingWith(char first);

}  // namespace torqlet
