/*
 * Holds the compile-time tables that tie the main dialog's controls to handling columns and flag
 * bits, and hands them out as spans over static arrays. Each entry finds its column by name while
 * compiling, and static asserts check that the tables agree with the flag names and that each
 * control kind gets only columns it can show. BoxedFlagMask gathers the bits that have a box, so
 * that the read-back can leave the rest of the flag word untouched.
 */
#include "panel/control_map_win.h"

#include "handling/handling_flags.h"
#include "resources/resource_ids.h"

namespace torqlet {
namespace {

// clang-format off
constexpr EditField kEditFields[] = {
    {IDC_MASS,                        &ColumnNamed("fMass")},
    {IDC_DIMENSIONS_X,                &ColumnNamed("Dimensions.x")},
    {IDC_DIMENSIONS_Y,                &ColumnNamed("Dimensions.y")},
    {IDC_DIMENSIONS_Z,                &ColumnNamed("Dimensions.z")},
    {IDC_CENTRE_OF_MASS_X,            &ColumnNamed("CentreOfMass.x")},
    {IDC_CENTRE_OF_MASS_Y,            &ColumnNamed("CentreOfMass.y")},
    {IDC_CENTRE_OF_MASS_Z,            &ColumnNamed("CentreOfMass.z")},
    {IDC_PERCENT_SUBMERGED,           &ColumnNamed("nPercentSubmerged")},
    {IDC_TRACTION_MULTIPLIER,         &ColumnNamed("fTractionMultiplier")},
    {IDC_TRACTION_LOSS,               &ColumnNamed("fTractionLoss")},
    {IDC_TRACTION_BIAS,               &ColumnNamed("fTractionBias")},
    {IDC_NUMBER_OF_GEARS,             &ColumnNamed("TransmissionData.nNumberOfGears")},
    {IDC_MAX_VELOCITY,                &ColumnNamed("TransmissionData.fMaxVelocity")},
    {IDC_ENGINE_ACCELERATION,         &ColumnNamed("TransmissionData.fEngineAcceleration")},
    {IDC_BRAKE_DECELERATION,          &ColumnNamed("fBrakeDeceleration")},
    {IDC_BRAKE_BIAS,                  &ColumnNamed("fBrakeBias")},
    {IDC_STEERING_LOCK,               &ColumnNamed("fSteeringLock")},
    {IDC_SUSPENSION_FORCE_LEVEL,      &ColumnNamed("fSuspensionForceLevel")},
    {IDC_SUSPENSION_DAMPING_LEVEL,    &ColumnNamed("fSuspensionDampingLevel")},
    {IDC_SEAT_OFFSET_DISTANCE,        &ColumnNamed("fSeatOffsetDistance")},
    {IDC_COLLISION_DAMAGE_MULTIPLIER, &ColumnNamed("fCollisionDamageMultiplier")},
    {IDC_MONETARY_VALUE,              &ColumnNamed("nMonetaryValue")},
    {IDC_SUSPENSION_UPPER_LIMIT,      &ColumnNamed("fSuspensionUpperLimit")},
    {IDC_SUSPENSION_LOWER_LIMIT,      &ColumnNamed("fSuspensionLowerLimit")},
    {IDC_SUSPENSION_BIAS,             &ColumnNamed("fSuspensionBias")},
    {IDC_SUSPENSION_ANTI_DIVE,        &ColumnNamed("fSuspensionAntiDiveMultiplier")},
};

// Item order in these combos is the order of the column kind's codes, not of this table.
constexpr CodeCombo kCodeCombos[] = {
    {IDC_DRIVE_TYPE,  &ColumnNamed("TransmissionData.nDriveType")},
    {IDC_ENGINE_TYPE, &ColumnNamed("TransmissionData.nEngineType")},
};

// The selected item index is stored as the lights value itself, so the combos' items must start at
// value 0.
constexpr IndexCombo kLightCombos[] = {
    {IDC_FRONT_LIGHTS, &ColumnNamed("nFrontLights")},
    {IDC_REAR_LIGHTS,  &ColumnNamed("nRearLights")},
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
    // A count mismatch means a named flag has no box, or a box has no named flag.
    if (std::size(kFlagBoxes) != kFlagNames.size())
        return false;
    for (std::size_t i = 0; i < kFlagNames.size(); ++i) {
        // Compares by position, so boxes must be listed in the same order as kFlagNames; swapping
        // the 0x4 and 0x8 entries would stop the build.
        if (kFlagBoxes[i].bit != kFlagNames[i].bit)
            return false;
    }
    return true;
}
// Both checks run while compiling, so a wrong table never reaches run time.
static_assert(FlagBoxesFollowFlagNames(), "one box per named flag, in ascending bit order");
// Pins the table size, so adding or dropping an edit without updating this count stops the build.
static_assert(std::size(kEditFields) == 26, "columns B to ad less P, Q and T");

// Each table holds only columns of the kinds its controls show.
constexpr bool ControlsFitTheirColumns() {
    for (const EditField& edit : kEditFields) {
        // ShowEditFields and ReadEditFields treat every kind other than Number as an integer, so
        // any other kind here would be shown through the wrong accessor.
        if (edit.column->kind != FieldKind::Number && edit.column->kind != FieldKind::Integer)
            return false;
    }
    // ShowCodeCombos and ReadCodeCombos look up the column's codes by its kind, which must be one
    // of these two.
    for (const CodeCombo& combo : kCodeCombos) {
        if (combo.column->kind != FieldKind::DriveType &&
            combo.column->kind != FieldKind::EngineType)
            return false;
    }
    // ShowLights checks the value against the Lights words before using it as an item index.
    for (const IndexCombo& combo : kLightCombos) {
        if (combo.column->kind != FieldKind::Lights)
            return false;
    }
    return true;
}
static_assert(ControlsFitTheirColumns());

}  // namespace

// The spans view static arrays, so they stay valid for the program's whole run.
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

// With one single-bit entry for each of 0x1 through 0x4000000, the result is 0x7FFFFFF, bits 0 to
// 26.
std::uint32_t BoxedFlagMask() {
    std::uint32_t mask = 0;
    // Recomputed on each call rather than stored; ReadFlags calls it once per read-back.
    for (const FlagBox& box : kFlagBoxes) {
        mask |= box.bit;
    }
    return mask;
}

}  // namespace torqlet
