#pragma once

#include <string>
#include <vector>

#include "exchange/vehicle_table.h"

namespace torqlet {

// The vehicle table as CSV: a header row of the column names, then one row a vehicle; a cell the
// vehicle lacks is empty. CR LF after every row.
std::string VehicleTableCsv(const std::vector<VehicleTableRow>& rows);

// The vehicle table as a JSON array with one object a vehicle, one a line, members named as the
// columns: numbers as JSON numbers with the digits the file has, the other values as strings,
// null where the vehicle lacks the value.
std::string VehicleTableJson(const std::vector<VehicleTableRow>& rows);

// One row as a JSON object, without a line end.
void AppendJsonRow(std::string& out, const VehicleTableRow& row);

}  // namespace torqlet
