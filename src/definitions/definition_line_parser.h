#pragma once

#include <string>
#include <string_view>

#include "definitions/vehicle_def.h"

namespace torqlet {

// Parses one line of the cars section (without its line end). On a missing compulsory field returns
// false and, when asked, says why in a modder's words ("vehicle line: 11 fields needed, 9 found").
bool ParseVehicleLine(std::string_view line, VehicleDef& definition, std::string* problem);

// Parses one line of the objs section, likewise ("object line: 4 fields needed, 3 found").
bool ParseObjectLine(std::string_view line, ObjectDef& object, std::string* problem);

}  // namespace torqlet
