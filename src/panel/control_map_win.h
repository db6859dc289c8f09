#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "handling/handling_record.h"
#include "handling/vehicle_columns.h"

namespace torqlet {

// Which control shows which column of a HandlingRecord. ShowRecord and ReadBackRecord walk these
// tables instead of naming each of the eighty controls; what a column holds and how it is shown
// comes from the column table.

// A control that shows one column.
struct ColumnControl {
    int controlId;
    const VehicleColumn* column;
};

// The edit boxes of the number and integer columns B to ad, in column order.
using EditField = ColumnControl;
std::span<const EditField> EditFields();

// The combos whose item index stands for one of the column's codes (drive and engine type); their
// items are the codes' words.
using CodeCombo = ColumnControl;
std::span<const CodeCombo> CodeCombos();

// The combos whose item index is the value itself (front and rear lights).
using IndexCombo = ColumnControl;
std::span<const IndexCombo> LightCombos();

// One check box of the flag grid (column ae), in ascending order of bit value.
struct FlagBox {
    std::uint32_t bit;
    int controlId;
};
std::span<const FlagBox> FlagBoxes();

// The bits that have a box; the others (0x8000000 and up) are kept as loaded.
std::uint32_t BoxedFlagMask();

// The class words that the class list offers, in item order.
inline constexpr std::array<const char*, 12> ClassNames = {
    "big",    "normal", "poorfamily", "richfamily", "executive", "leisureboat",
    "ignore", "worker", "taxi",       "workerboat", "motorbike", "moped"};

}  // namespace torqlet
