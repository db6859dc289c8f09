#pragma once

#include <string>

#include "definitions/vehicle_def.h"

namespace torqlet {

// Parses one line of the cars section (without its line end). The buffer is cut into its fields
// in place. On a missing compulsory field returns false and, when asked, says why in a modder's
// words ("vehicle line: 11 fields needed, 9 found").
bool ParseVehicleLine(std::string& buffer, VehicleDef& definition, std::string* problem);

// Parses one line of the objs section, likewise ("object line: 4 fields needed, 3 found").
bool ParseObjectLine(std::string& buffer, ObjectDef& object, std::string* problem);

}  // namespace torqlet
