#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "handling/handling_record.h"

namespace torqlet {

// Which control shows which value of a HandlingRecord. ShowRecord and ReadBackRecord walk these
// tables instead of naming each of the eighty controls.

// One plain edit box of the handling columns: a float shown with `decimals`, or an integer.
struct EditField {
    enum Kind { kFloat, kInt };
    int controlId;
    Kind kind;
    float& (*floatField)(HandlingRecord&);       // kFloat
    std::int32_t& (*intField)(HandlingRecord&);  // kInt
    int decimals;
};

// The edit boxes of columns B to ad, in column order.
std::span<const EditField> EditFields();

// A combo whose item index stands for a one-character code (drive and engine type).
struct CodeCombo {
    int controlId;
    std::array<const char*, 3> items;
    std::array<char, 3> codes;  // the code of each item
    char& (*field)(HandlingRecord&);
};
std::span<const CodeCombo> CodeCombos();

// A combo whose item index is the value itself (front and rear lights).
struct IndexCombo {
    int controlId;
    std::int32_t& (*field)(HandlingRecord&);
};
inline constexpr std::array<const char*, 4> kLightItems = {"Long", "Small", "Big", "Tall"};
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

// The shown number of decimals of every float edit.
inline constexpr int kShownDecimals = 2;

}  // namespace torqlet
