#pragma once

#include <string>

#include "definitions/vehicle_def.h"

namespace torqlet {

// Decimals of a vehicle line's wheel size in the written file.
inline constexpr int kWheelSizeWrittenDecimals = 6;

// The whole definition file as the editor writes it: kept lines unchanged, vehicle and object
// lines written anew from their records, CR LF line ends.
std::string DefinitionFileText(const DefinitionLists& lists);

}  // namespace torqlet
