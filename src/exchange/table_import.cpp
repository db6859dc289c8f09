/*
 * Reads an imported table from CSV or JSON into ImportRows, then applies those rows to the loaded
 * game. ReadImportTable picks the format from the first non-blank character. Both readers turn
 * each record into an identifier and a list of (column, text) cells, collecting problems with
 * their line and column instead of stopping at the first one. ApplyImportRows matches each row to
 * a vehicle by name and by how often that name has come before, then sets each cell through
 * SetCell. It also checks that rows sharing one colour set agree on its pairs.
 */
#include "exchange/table_import.h"

#include <iterator>
#include <unordered_map>
#include <vector>

#include "exchange/cell_values.h"
#include "exchange/csv_text.h"
#include "exchange/json_text.h"
#include "exchange/vehicle_names.h"

namespace torqlet {
namespace {

constexpr const char* kIdentifierColumn = "Identifier";

// Only a text whose first non-blank character is '[' is taken as JSON. Anything else goes to the
// CSV reader, a JSON object and an empty text included.
bool LooksLikeJson(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '[';
}

// The columns of a CSV header; null for the Identifier and for names that cannot be taken.
bool ReadCsvHeader(const CsvRecord& header, std::vector<const TableColumn*>& columns,
                   std::size_t& identifierAt, std::vector<ImportProblem>& problems) {
    bool identifierFound = false;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string& name = header.fields[i];
        bool repeated = false;
        // Only exact repeats count. Second and later copies are reported and get no column, while
        // the first copy is still used.
        for (std::size_t before = 0; before < i; ++before)
            repeated = repeated || header.fields[before] == name;
        const TableColumn* column = nullptr;
        if (repeated) {
            problems.push_back({header.line, name, "the column is given twice"});
        } else if (name == kIdentifierColumn) {
            identifierFound = true;
            identifierAt = i;
        } else if (column = FindTableColumn(name); !column) {
            problems.push_back({header.line, name,
                                name.empty() ? "column " + std::to_string(i + 1) + " has no name"
                                             : "no such column"});
        }
        // An entry is pushed for every header field, null or not, so index i still names field i
        // of each record.
        columns.push_back(column);
    }
    if (!identifierFound) {
        // Spreadsheets of some countries separate with semicolons.
        const bool semicolons =
            header.fields.size() == 1 && header.fields[0].find(';') != std::string::npos;
        problems.push_back({header.line, kIdentifierColumn,
                            semicolons ? "the Identifier column is required; the header is "
                                         "separated by semicolons, but CSV columns are separated "
                                         "by commas"
                                       : "the Identifier column is required"});
    }
    // Without an Identifier no row can be matched, so no rows are read at all. Unknown or repeated
    // columns lose only their own cells.
    return identifierFound;
}

void ReadCsvTable(std::string_view text, std::vector<ImportRow>& rows,
                  std::vector<ImportProblem>& problems) {
    std::vector<CsvRecord> records;
    CsvError error;
    // A malformed text gives a single problem with no column, and no rows.
    if (!ReadCsv(text, records, error)) {
        problems.push_back({error.line, "", error.reason});
        return;
    }
    if (records.empty()) {
        // A text of only blank lines is empty too, since ReadCsv leaves blank lines out.
        problems.push_back({1, kIdentifierColumn, "the table is empty: a header row is required"});
        return;
    }
    std::vector<const TableColumn*> columns;
    std::size_t identifierAt = 0;
    if (!ReadCsvHeader(records[0], columns, identifierAt, problems))
        return;
    // records is not empty here, so the subtraction cannot wrap.
    rows.reserve(rows.size() + records.size() - 1);
    for (std::size_t r = 1; r < records.size(); ++r) {
        CsvRecord& record = records[r];
        // A record with the wrong field count is skipped whole, as in "5 fields where the header
        // has 6".
        if (record.fields.size() != columns.size()) {
            problems.push_back({record.line, "",
                                std::to_string(record.fields.size()) +
                                    " fields where the header has " +
                                    std::to_string(columns.size())});
            continue;
        }
        ImportRow row;
        row.line = record.line;
        // Copied here; the Identifier has a null column, so the loop below leaves that field
        // alone.
        row.identifier = record.fields[identifierAt];
        row.cells.reserve(columns.size());
        // The texts move into the row, and the record's fields are let go at once: a large
        // table would otherwise be held twice.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // Fields under a null column (the Identifier, unknown or repeated names) are dropped.
            if (columns[i])
                row.cells.push_back({columns[i], std::move(record.fields[i])});
        }
        // Swapping with an empty vector frees the record's storage, which clear() alone would
        // keep.
        std::vector<std::string>().swap(record.fields);
        rows.push_back(std::move(row));
    }
}

void ReadJsonRow(JsonValue& object, std::vector<ImportRow>& rows,
                 std::vector<ImportProblem>& problems) {
    // The row is kept only when reading it added no problem, so one bad member drops the whole
    // vehicle. Problems from earlier rows do not count against it.
    const std::size_t problemsBefore = problems.size();
    if (object.kind != JsonValue::Kind::Object) {
        problems.push_back({object.line, "", "expected an object for each vehicle"});
        return;
    }
    ImportRow row;
    row.line = object.line;
    row.cells.reserve(object.members.size());
    bool identifierFound = false;
    for (std::size_t i = 0; i < object.members.size(); ++i) {
        auto& [name, value] = object.members[i];
        bool repeated = false;
        for (std::size_t before = 0; before < i; ++before)
            repeated = repeated || object.members[before].name == name;
        if (repeated) {
            // A repeated member is skipped, so the first value given is the one used, for the
            // Identifier too.
            problems.push_back({value.line, name, "the member is given twice"});
            continue;
        }
        if (name == kIdentifierColumn) {
            // A non-string Identifier is reported, and that problem drops the row at the end.
            if (value.kind != JsonValue::Kind::String)
                problems.push_back({value.line, name, "the Identifier must be a string"});
            row.identifier = value.text;
            identifierFound = true;
            continue;
        }
        const TableColumn* column = FindTableColumn(name);
        if (!column) {
            problems.push_back({value.line, name, "no such column"});
            continue;
        }
        switch (value.kind) {
            case JsonValue::Kind::Null:
                // A null is passed on as a cell with no value, which differs from an empty string.
                row.cells.push_back({column, std::nullopt});
                break;
            case JsonValue::Kind::Number:
            // Both kinds are passed on as text, so the string "12" and the number 12 reach SetCell
            // alike, and SetCell judges them.
            case JsonValue::Kind::String:
                row.cells.push_back({column, std::move(value.text)});
                break;
            default:
                // Booleans, arrays and objects are refused.
                problems.push_back({value.line, name, "expected a number, a string or null"});
                break;
        }
    }
    if (!identifierFound)
        problems.push_back({object.line, kIdentifierColumn, "the Identifier is required"});
    if (problems.size() == problemsBefore)
        rows.push_back(std::move(row));
}

void ReadJsonTable(std::string_view text, std::vector<ImportRow>& rows,
                   std::vector<ImportProblem>& problems) {
    // Each vehicle's object becomes its row as soon as it is read, so that the document is never
    // held whole. A text that turns out not to be JSON further on is told as that alone, as one
    // that is not JSON from its start: what its first objects held is not told.
    std::vector<ImportRow> read;
    std::vector<ImportProblem> found;
    JsonValue table;
    JsonError error;
    // Rows and problems gather in locals, so nothing reaches the caller's lists when the text
    // turns out not to be JSON or not an array.
    const auto eachVehicle = [&](JsonValue& item) { ReadJsonRow(item, read, found); };
    if (!ReadJsonItems(text, table, eachVehicle, error)) {
        problems.push_back({error.line, "", error.reason});
        return;
    }
    // A top-level object or number reads without error but holds no table. Nothing went to
    // eachVehicle then, because only an outermost array's items are handed on.
    if (table.kind != JsonValue::Kind::Array) {
        problems.push_back({table.line, "", "expected an array of vehicle objects"});
        return;
    }
    rows.insert(rows.end(), std::make_move_iterator(read.begin()),
                std::make_move_iterator(read.end()));
    problems.insert(problems.end(), std::make_move_iterator(found.begin()),
                    std::make_move_iterator(found.end()));
}

// Which row first gave a colour set its pairs, so that a row giving other pairs is told.
struct ColourSetSource {
    // Line and name of the first row that set pairs for the set.
    int line = 0;
    std::string vehicle;
    // The pairs as CellOf gave them after that row was applied.
    std::string pairs;
};

}  // namespace

void ReadImportTable(std::string_view text, std::vector<ImportRow>& rows,
                     std::vector<ImportProblem>& problems) {
    if (LooksLikeJson(text))
        ReadJsonTable(text, rows, problems);
    else
        ReadCsvTable(text, rows, problems);
}

std::vector<ImportProblem> ApplyImportRows(GameSession& data, const std::vector<ImportRow>& rows) {
    std::vector<ImportProblem> problems;
    // The vehicles of each name in file order, so that a big table needs no search per row.
    std::unordered_map<std::string, std::vector<HandlingRecord*>> vehiclesOfName;
    // Records are taken in handling-list order, so named[k] is the k-th vehicle of that name.
    for (HandlingRecord& record : data.CurrentSet.HandlingList)
        vehiclesOfName[record.Identifier].push_back(&record);
    std::unordered_map<std::string, std::vector<int>> rowLinesOfName;
    std::unordered_map<const CarColourSet*, ColourSetSource> colourSources;
    const TableSource source(data);
    for (const ImportRow& row : rows) {
        // The lines of rows already applied to this name; their count says which of the name's
        // vehicles this row takes.
        std::vector<int>& earlier = rowLinesOfName[row.identifier];
        // The row's vehicle: the vehicle of its name that as many earlier rows have named.
        const std::vector<HandlingRecord*>& named = vehiclesOfName[row.identifier];
        // For a name with two vehicles, the first row takes named[0], the second named[1], and a
        // third finds none.
        HandlingRecord* vehicle = earlier.size() < named.size() ? named[earlier.size()] : nullptr;
        if (!vehicle) {
            // A name with no vehicle at all gets NoVehicleNamedText. A name whose vehicles are all
            // taken points to the first row that named it.
            problems.push_back(
                {row.line, kIdentifierColumn,
                 earlier.empty()
                     ? NoVehicleNamedText(data.CurrentSet.HandlingList, row.identifier)
                     : "a second row for " + row.identifier + " (the first is on line " +
                           std::to_string(earlier.front()) + ")"});
            continue;
        }
        // Only rows that found a vehicle are recorded, so a row without one does not shift the
        // next row's match.
        earlier.push_back(row.line);
        for (const ImportCell& cell : row.cells) {
            std::string reason = SetCell(source, data.colours, *vehicle, *cell.column, cell.value);
            // Checked after SetCell has taken the cell, so the pairs compared are those the set
            // now holds, read back through CellOf.
            if (reason.empty() && cell.column->group == TableGroup::Colours) {
                const CarColourSet* set = source.ColourSetOf(*vehicle);
                const std::string pairs = CellOf(source, *vehicle, *cell.column).value_or("");
                // Two vehicles may share a set. try_emplace keeps the first row's entry, and each
                // later row is only compared with it.
                const auto [given, first] = colourSources.try_emplace(
                    set, ColourSetSource{row.line, row.identifier, pairs});
                // By now SetCell has already written this row's differing pairs into the set, so
                // the problem reports the clash while the set keeps the later pairs.
                if (!first && given->second.pairs != pairs) {
                    reason = "the colour set '" + set->Name + "' is also " + given->second.vehicle +
                             "'s, whose row on line " + std::to_string(given->second.line) +
                             " gives it other pairs";
                }
            }
            // Every cell is tried even after one fails, so one row can give several problems, and
            // the cells it took stay applied.
            if (!reason.empty())
                problems.push_back({row.line, cell.column->name, reason});
        }
    }
    return problems;
}

std::string ImportProblemText(const std::string& file, const ImportProblem& problem) {
    // The form is file:line, then :column when the problem names one, then the reason, as in
    // "cars.json:4:Identifier: the Identifier is required".
    std::string text = file + ":" + std::to_string(problem.line);
    if (!problem.column.empty())
        text += ":" + problem.column;
    return text + ": " + problem.reason;
}

}  // namespace torqlet
