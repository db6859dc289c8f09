#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/vehicle_table.h"

namespace torqlet {

// Applying a table of values to the vehicles: reading it from CSV or JSON, then setting each cell.

struct ImportCell {
    const TableColumn* column = nullptr;
    TableCell value;  // none: a JSON null
};

struct ImportRow {
    int line = 0;  // the record's line in the file: for CSV the header is line 1
    std::string identifier;
    std::vector<ImportCell> cells;  // without the Identifier
};

// Why a part of the table cannot be taken: "ROW:COLUMN: reason" once the file is put before it.
struct ImportProblem {
    int line = 0;
    std::string column;  // empty when the problem is not about one column
    std::string reason;
};

// Reads a table exported as CSV or as JSON (JSON when its first character other than white space
// is '['): any of the columns in any order, the Identifier required. Rows with problems are left
// out; every problem is told, in file order.
void ReadImportTable(std::string_view text, std::vector<ImportRow>& rows,
                     std::vector<ImportProblem>& problems);

// Sets every cell of the rows on its vehicle: a name's first row on the first vehicle of that
// name, its second row on the second, and so on. Tells every cell that cannot be taken, an unknown
// vehicle, a row too many for a name, and two rows that give a shared colour set other pairs.
// Callers write nothing when there is any problem: cells before it are set all the same.
std::vector<ImportProblem> ApplyImportRows(GameSession& data, const std::vector<ImportRow>& rows);

// "FILE:ROW:COLUMN: reason", without ":COLUMN" for a problem of a whole row.
std::string ImportProblemText(const std::string& file, const ImportProblem& problem);

}  // namespace torqlet
