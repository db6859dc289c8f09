#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/game_session.h"
#include "handling/vehicle_columns.h"

namespace torqlet {

// Every vehicle as one row of named cells, for export, import and diff: the handling columns under
// the file's own names ("Identifier", "fMass", ...), the boat, bike and flying values
// ("boat.ThrustY"), the definition's class, wheel model and wheel size, and the colour pairs.
// A cell holds the text that the data file has for the value, so that comparing cells compares
// values as written.

// The parts of a vehicle's row that it has or lacks as a whole.
enum class TableGroup { Handling, Boat, Bike, Flying, Definition, Colours };

struct TableColumn {
    std::string name;
    TableGroup group = TableGroup::Handling;
    bool isNumber = false;  // a number in JSON; a text otherwise
    std::size_t index = 0;  // in kVehicleColumns, in the special kind's values, or the definition's
};

// All columns in the order of export: the handling columns A to ag, the boat, bike and flying
// values, then VehicleClass, nWheelModelId, fWheelSize and ColourPairs. Names are unique: where a
// special line's header names two columns alike, each gets its letter ("flying.SpeedRes.z(Q)").
const std::vector<TableColumn>& VehicleTableColumns();

// The column of the name (case matters), or null.
const TableColumn* FindTableColumn(std::string_view name);

// How the messages name a group: "boat line", "definition", "colour set".
const char* TableGroupName(TableGroup group);

// A cell's text, or none where the vehicle lacks the column's group (no boat line, no definition,
// no colour set). Colour pairs are "1,1 2,2": each pair as the colour file has it, one blank apart.
using TableCell = std::optional<std::string>;

struct VehicleTableRow {
    std::string name;
    std::vector<TableCell> cells;  // one per column of VehicleTableColumns
};

// A session as the table reads it: the colour sets found by name at once, for big games.
class TableSource {
  public:
    explicit TableSource(const GameSession& data);
    const GameSession& data;
    // The colour set of the vehicle's definition (the file's first of that name), or null.
    CarColourSet* ColourSetOf(const HandlingRecord& record) const;

  private:
    std::unordered_map<std::string_view, CarColourSet*> colourSets_;
};

TableCell CellOf(const TableSource& source, const HandlingRecord& record,
                 const TableColumn& column);
VehicleTableRow RowOf(const TableSource& source, const HandlingRecord& record);

// Every vehicle of the handling file, in file order.
std::vector<VehicleTableRow> VehicleTable(const GameSession& data);

// The text of a Boat, Bike or Flying column's value, as the handling file writes it.
std::string SpecialCellText(const SpecialData& special, const TableColumn& column);

// The text of a Definition column's value, as the definition file writes it.
std::string DefinitionCellText(const VehicleDef& definition, const TableColumn& column);

// Colour pairs as the table holds them: "1,1 2,2", each pair as the colour file writes it.
std::string ColourPairsText(const CarColourSet& set);

// The special kind of the Boat, Bike or Flying group.
const SpecialColumns& SpecialColumnsOfGroup(TableGroup group);

}  // namespace torqlet
