#pragma once

#include <string>
#include <vector>

#include "exchange/vehicle_table.h"

namespace torqlet {

// What changed from one vehicle table to another, one line a change, vehicles matched by name (a
// name's first vehicle with its first, and so on), values compared as written:
//   NAME COLUMN OLD -> NEW                   a value ("(none)" for no colour pairs)
//   NAME added / NAME removed                a vehicle
//   NAME boat line added / ... removed       a boat, bike or flying line, a definition, a colour
//   set
// Changes and removals come in the order of the first table, then the added vehicles.
std::vector<std::string> TableDifferences(const std::vector<VehicleTableRow>& before,
                                          const std::vector<VehicleTableRow>& after);

}  // namespace torqlet
