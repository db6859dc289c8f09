/*
 * Writes vehicle table rows as CSV or JSON text. Both formats walk VehicleTableColumns in order,
 * so each row's cells are taken to line up with those columns by index. The CSV path goes through
 * AppendCsvRecord with an empty field for a missing cell. The JSON path writes one object per row
 * through AppendJsonRow.
 */
#include "exchange/table_export.h"

#include "exchange/csv_text.h"
#include "exchange/json_text.h"

namespace torqlet {

std::string VehicleTableCsv(const std::vector<VehicleTableRow>& rows) {
    std::string out;
    std::vector<std::string> fields;
    for (const TableColumn& column : VehicleTableColumns()) {
        fields.push_back(column.name);
    }
    AppendCsvRecord(out, fields);
    for (const VehicleTableRow& row : rows) {
        fields.clear();
        for (const TableCell& cell : row.cells) {
            // A missing cell and an empty text both come out as an empty field, so CSV cannot tell
            // them apart.
            fields.push_back(cell.value_or(""));
        }
        AppendCsvRecord(out, fields);
    }
    return out;
}

void AppendJsonRow(std::string& out, const VehicleTableRow& row) {
    const std::vector<TableColumn>& columns = VehicleTableColumns();
    out += '{';
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out += ", ";
        AppendJsonString(out, columns[i].name);
        out += ": ";
        const TableCell& cell = row.cells[i];
        if (!cell)
            out += "null";
        else if (columns[i].isNumber)
            out += *cell;  // the writers' numbers are JSON numbers as they stand
        else
            AppendJsonString(out, *cell);
    }
    out += '}';
}

std::string VehicleTableJson(const std::vector<VehicleTableRow>& rows) {
    std::string out = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each row starts on its own line, indented by two spaces, with the comma at the end of
        // the line before.
        out += i == 0 ? "\n  " : ",\n  ";
        AppendJsonRow(out, rows[i]);
    }
    // An empty table is written as "[]" and a line end.
    out += rows.empty() ? "]\n" : "\n]\n";
    return out;
}

}  // namespace torqlet
