#pragma once

#include <cstdint>
#include <string_view>

namespace torqlet {

// The type code of a vehicle line's type word: "boat", "bike", "plane" and "heli" in any letter
// case, in that order; every other word (among them "car") is a car.
std::int32_t VehicleTypeCode(std::string_view word);

// The word a save writes for a type code; a code outside the table is written as "car".
std::string_view VehicleTypeWord(std::int32_t code);

}  // namespace torqlet
