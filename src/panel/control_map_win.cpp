#include "panel/control_map_win.h"

#include "handling/handling_flags.h"
#include "resources/resource_ids.h"

namespace torqlet {
namespace {

using Record = HandlingRecord;

constexpr EditField FloatEdit(int id, float& (*field)(Record&)) {
    return {id, EditField::kFloat, field, nullptr, kShownDecimals};
}
constexpr EditField IntEdit(int id, std::int32_t& (*field)(Record&)) {
    return {id, EditField::kInt, nullptr, field, 0};
}

// clang-format off
constexpr EditField kEditFields[] = {
    FloatEdit(IDC_MASS,                 [](Record& r) -> float& { return r.fMass; }),
    FloatEdit(IDC_DIMENSIONS_X,         [](Record& r) -> float& { return r.Dimensions.x; }),
    FloatEdit(IDC_DIMENSIONS_Y,         [](Record& r) -> float& { return r.Dimensions.y; }),
    FloatEdit(IDC_DIMENSIONS_Z,         [](Record& r) -> float& { return r.Dimensions.z; }),
    FloatEdit(IDC_CENTRE_OF_MASS_X,     [](Record& r) -> float& { return r.CentreOfMass.x; }),
    FloatEdit(IDC_CENTRE_OF_MASS_Y,     [](Record& r) -> float& { return r.CentreOfMass.y; }),
    FloatEdit(IDC_CENTRE_OF_MASS_Z,     [](Record& r) -> float& { return r.CentreOfMass.z; }),
    IntEdit(IDC_PERCENT_SUBMERGED,      [](Record& r) -> std::int32_t& { return r.nPercentSubmerged; }),
    FloatEdit(IDC_TRACTION_MULTIPLIER,  [](Record& r) -> float& { return r.fTractionMultiplier; }),
    FloatEdit(IDC_TRACTION_LOSS,        [](Record& r) -> float& { return r.fTractionLoss; }),
    FloatEdit(IDC_TRACTION_BIAS,        [](Record& r) -> float& { return r.fTractionBias; }),
    IntEdit(IDC_NUMBER_OF_GEARS,        [](Record& r) -> std::int32_t& { return r.TransmissionData.nNumberOfGears; }),
    FloatEdit(IDC_MAX_VELOCITY,         [](Record& r) -> float& { return r.TransmissionData.fMaxVelocity; }),
    FloatEdit(IDC_ENGINE_ACCELERATION,  [](Record& r) -> float& { return r.TransmissionData.fEngineAcceleration; }),
    FloatEdit(IDC_BRAKE_DECELERATION,   [](Record& r) -> float& { return r.fBrakeDeceleration; }),
    FloatEdit(IDC_BRAKE_BIAS,           [](Record& r) -> float& { return r.fBrakeBias; }),
    FloatEdit(IDC_STEERING_LOCK,        [](Record& r) -> float& { return r.fSteeringLock; }),
    FloatEdit(IDC_SUSPENSION_FORCE_LEVEL,   [](Record& r) -> float& { return r.fSuspensionForceLevel; }),
    FloatEdit(IDC_SUSPENSION_DAMPING_LEVEL, [](Record& r) -> float& { return r.fSuspensionDampingLevel; }),
    FloatEdit(IDC_SEAT_OFFSET_DISTANCE, [](Record& r) -> float& { return r.fSeatOffsetDistance; }),
    FloatEdit(IDC_COLLISION_DAMAGE_MULTIPLIER, [](Record& r) -> float& { return r.fCollisionDamageMultiplier; }),
    IntEdit(IDC_MONETARY_VALUE,         [](Record& r) -> std::int32_t& { return r.nMonetaryValue; }),
    FloatEdit(IDC_SUSPENSION_UPPER_LIMIT, [](Record& r) -> float& { return r.fSuspensionUpperLimit; }),
    FloatEdit(IDC_SUSPENSION_LOWER_LIMIT, [](Record& r) -> float& { return r.fSuspensionLowerLimit; }),
    FloatEdit(IDC_SUSPENSION_BIAS,      [](Record& r) -> float& { return r.fSuspensionBias; }),
    FloatEdit(IDC_SUSPENSION_ANTI_DIVE, [](Record& r) -> float& { return r.fSuspensionAntiDiveMultiplier; }),
};

constexpr CodeCombo kCodeCombos[] = {
    {IDC_DRIVE_TYPE,  {"FWD", "RWD", "4WD"},             {'F', 'R', '4'}, [](Record& r) -> char& { return r.TransmissionData.nDriveType; }},
    {IDC_ENGINE_TYPE, {"Petrol", "Diesel", "Electric"}, {'P', 'D', 'E'}, [](Record& r) -> char& { return r.TransmissionData.nEngineType; }},
};

constexpr IndexCombo kLightCombos[] = {
    {IDC_FRONT_LIGHTS, [](Record& r) -> std::int32_t& { return r.nFrontLights; }},
    {IDC_REAR_LIGHTS,  [](Record& r) -> std::int32_t& { return r.nRearLights; }},
};

// The box ids do not follow the bit order: 1011 to 1014 start rows 4 to 7 of the grid.
constexpr FlagBox kFlagBoxes[] = {
    {0x1, IDC_FLAG_1G_BOOST},              {0x2, IDC_FLAG_2G_BOOST},
    {0x4, IDC_FLAG_REV_BONNET},            {0x8, IDC_FLAG_HANGING_BOOT},
    {0x10, IDC_FLAG_NO_DOORS},             {0x20, IDC_FLAG_IS_VAN},
    {0x40, IDC_FLAG_IS_BUS},               {0x80, IDC_FLAG_IS_LOW},
    {0x100, IDC_FLAG_DBL_EXHAUST},         {0x200, IDC_FLAG_TAILGATE_BOOT},
    {0x400, IDC_FLAG_NOSWING_BOOT},        {0x800, IDC_FLAG_NONPLAYER_STABILISER},
    {0x1000, IDC_FLAG_NEUTRALHANDLING},    {0x2000, IDC_FLAG_HAS_NO_ROOF},
    {0x4000, IDC_FLAG_IS_BIG},             {0x8000, IDC_FLAG_HALOGEN_LIGHTS},
    {0x10000, IDC_FLAG_IS_BIKE},           {0x20000, IDC_FLAG_IS_HELI},
    {0x40000, IDC_FLAG_IS_PLANE},          {0x80000, IDC_FLAG_IS_BOAT},
    {0x100000, IDC_FLAG_NO_EXHAUST},       {0x200000, IDC_FLAG_REARWHEEL_1ST},
    {0x400000, IDC_FLAG_HANDBRAKE_TYRE},   {0x800000, IDC_FLAG_SIT_IN_BOAT},
    {0x1000000, IDC_FLAG_FAT_REARW},       {0x2000000, IDC_FLAG_NARROW_FRONTW},
    {0x4000000, IDC_FLAG_GOOD_INSAND},
};
// clang-format on

constexpr bool FlagBoxesFollowFlagNames() {
    if (std::size(kFlagBoxes) != kFlagNames.size())
        return false;
    for (std::size_t i = 0; i < kFlagNames.size(); ++i) {
        if (kFlagBoxes[i].bit != kFlagNames[i].bit)
            return false;
    }
    return true;
}
static_assert(FlagBoxesFollowFlagNames(), "one box per named flag, in ascending bit order");
static_assert(std::size(kEditFields) == 26, "columns B to ad less P, Q and T");

}  // namespace

std::span<const EditField> EditFields() {
    return kEditFields;
}
std::span<const CodeCombo> CodeCombos() {
    return kCodeCombos;
}
std::span<const IndexCombo> LightCombos() {
    return kLightCombos;
}
std::span<const FlagBox> FlagBoxes() {
    return kFlagBoxes;
}

std::uint32_t BoxedFlagMask() {
    std::uint32_t mask = 0;
    for (const FlagBox& box : kFlagBoxes) {
        mask |= box.bit;
    }
    return mask;
}

}  // namespace torqlet
