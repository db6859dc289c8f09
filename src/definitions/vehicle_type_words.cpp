/*
 * Maps vehicle type words to type codes and back through one table searched linearly both ways;
 * car has no entry and is the fallback in each direction.
 */
#include "definitions/vehicle_type_words.h"

#include "base/ascii_text.h"
#include "definitions/vehicle_def.h"

namespace torqlet {
namespace {

struct TypeWord {
    std::string_view word;
    std::int32_t code;
};

// Looked up in this order; the first match wins.
constexpr TypeWord kVehicleTypeWords[] = {
    {"boat", kVehicleBoat},
    {"bike", kVehicleBike},
    {"plane", kVehiclePlane},
    {"heli", kVehicleHeli},
};

}  // namespace

std::int32_t VehicleTypeCode(std::string_view word) {
    for (const TypeWord& entry : kVehicleTypeWords) {
        if (EqualsIgnoringCase(word, entry.word)) {
            return entry.code;
        }
    }
    // Unknown words, misspellings among them, become car, so the next save writes them as "car".
    return kVehicleCar;
}

std::string_view VehicleTypeWord(std::int32_t code) {
    for (const TypeWord& entry : kVehicleTypeWords) {
        if (entry.code == code) {
            return entry.word;
        }
    }
    return "car";
}

}  // namespace torqlet
