#pragma once

#include <string>
#include <string_view>

#include "base/text_store.h"
#include "definitions/vehicle_def.h"

namespace torqlet {

// Parses one line of the cars section (without its line end); the texts of the record are kept
// in `texts`. On a missing compulsory field returns false, keeping nothing, and, when asked, says
// why in a modder's words ("vehicle line: 11 fields needed, 9 found").
bool ParseVehicleLine(std::string_view line, VehicleDef& definition, TextStore& texts,
                      std::string* problem);

// Parses one line of the objs section, likewise ("object line: 4 fields needed, 3 found").
bool ParseObjectLine(std::string_view line, ObjectDef& object, TextStore& texts,
                     std::string* problem);

}  // namespace torqlet
