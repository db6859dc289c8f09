/*
 * Pairs each single bit of the flags column (ae) with its name, so a flags value can be split into
 * named bits; kFlagIsBoat holds the same bit as the IS_BOAT entry.
 */
#pragma once

#include <array>
#include <cstdint>

namespace torqlet {

// The named bits of column ae, in ascending order of value.
struct FlagName {
    std::uint32_t bit;
    const char* name;
};

inline constexpr std::uint32_t kFlagIsBoat = 0x80000;

// The 27 entries cover bits 0 to 26 with no gap, so entry i holds 1 << i; entry 19, for example,
// is 0x80000, IS_BOAT.
inline constexpr std::array<FlagName, 27> kFlagNames = {{
    {0x1, "1G_BOOST"},
    {0x2, "2G_BOOST"},
    {0x4, "REV_BONNET"},
    {0x8, "HANGING_BOOT"},
    {0x10, "NO_DOORS"},
    {0x20, "IS_VAN"},
    {0x40, "IS_BUS"},
    {0x80, "IS_LOW"},
    {0x100, "DBL_EXHAUST"},
    {0x200, "TAILGATE_BOOT"},
    {0x400, "NOSWING_BOOT"},
    {0x800, "NONPLAYER_STABILISER"},
    {0x1000, "NEUTRALHANDLING"},
    {0x2000, "HAS_NO_ROOF"},
    {0x4000, "IS_BIG"},
    {0x8000, "HALOGEN_LIGHTS"},
    {0x10000, "IS_BIKE"},
    {0x20000, "IS_HELI"},
    {0x40000, "IS_PLANE"},
    {0x80000, "IS_BOAT"},
    {0x100000, "NO_EXHAUST"},
    {0x200000, "REARWHEEL_1ST"},
    {0x400000, "HANDBRAKE_TYRE"},
    {0x800000, "SIT_IN_BOAT"},
    {0x1000000, "FAT_REARW"},
    {0x2000000, "NARROW_FRONTW"},
    {0x4000000, "GOOD_INSAND"},
}};

}  // namespace torqlet
