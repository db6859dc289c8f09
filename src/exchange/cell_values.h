#pragma once

#include <string>

#include "exchange/vehicle_table.h"

namespace torqlet {

// Sets a vehicle's value of the column from a cell of an imported table, checked as strictly as
// the reader checks the file: a number must be a number whole, a code one of its set, the flags
// 1 to 7 upper-case hexadecimal digits, a class one word, colour pairs "1,1 2,2". A cell for a
// part the vehicle lacks (a boat line, a definition, a colour set) must be empty: an import
// changes values, it adds no lines. Returns why the cell was not taken, or "" when it was.
// The Identifier column names the vehicle and is never set. New colour pairs are kept in colours.
std::string SetCell(const TableSource& source, ColourData& colours, HandlingRecord& record,
                    const TableColumn& column, const TableCell& cell);

}  // namespace torqlet
