/*
 * Turns every vehicle into a row of text cells under a fixed list of named columns. BuildColumns
 * makes that list once, VehicleTableColumns keeps it in a static, and FindTableColumn indexes it
 * by name. Each column's group decides where CellOf reads the value: the handling record, its
 * boat, bike or flying data, its definition, or the colour set named by the definition's
 * VehicleName. TableSource maps the colour sets by name once per table, so each row finds its set
 * with one hash lookup.
 */
#include "exchange/vehicle_table.h"

#include <unordered_map>

#include "base/numbers.h"
#include "definitions/definition_writer.h"
#include "handling/handling_writer.h"
#include "handling/vehicle_columns.h"

namespace torqlet {
namespace {

// Index values of the three Definition columns; DefinitionCellText treats any index other than the
// first two as the wheel size.
enum DefinitionField : std::size_t { kClassField, kWheelModelField, kWheelSizeField };

// Boat and Bike map to their own groups; Flying, and any value the switch does not list, give
// Flying.
TableGroup GroupOf(SpecialKind kind) {
    switch (kind) {
        case SpecialKind::Boat:
            return TableGroup::Boat;
        case SpecialKind::Bike:
            return TableGroup::Bike;
        case SpecialKind::Flying:
            break;
    }
    return TableGroup::Flying;
}

// True when another value of the same kind has the same header name; both repeated names get a
// suffix, not only the later one, so neither plain name exists.
bool NameRepeats(const SpecialColumns& kind, int value) {
    for (int other = 0; other < kind.valueCount; ++other) {
        if (other != value && std::string_view(kind.names[other]) == kind.names[value])
            return true;
    }
    return false;
}

std::vector<TableColumn> BuildColumns() {
    std::vector<TableColumn> columns;
    // Handling columns come first, in kVehicleColumns order, with index i into that array; Number,
    // Integer, Switch and Lights fields are JSON numbers, every other kind is text.
    for (std::size_t i = 0; i < kVehicleColumns.size(); ++i) {
        const VehicleColumn& column = kVehicleColumns[i];
        const bool number = column.kind == FieldKind::Number || column.kind == FieldKind::Integer ||
                            column.kind == FieldKind::Switch || column.kind == FieldKind::Lights;
        columns.push_back({std::string(column.name), TableGroup::Handling, number, i});
    }
    for (const SpecialColumns& kind : kSpecialColumns) {
        // The index is the value's position within its kind, which SpecialCellText uses for both
        // the value and its written decimals.
        for (int value = 0; value < kind.valueCount; ++value) {
            std::string name = std::string(kind.name) + "." + kind.names[value];
            if (NameRepeats(kind, value))
                name += "(" + std::string(ColumnLetter(static_cast<std::size_t>(value) + 1)) + ")";
            columns.push_back({name, GroupOf(kind.kind), true, static_cast<std::size_t>(value)});
        }
    }
    columns.push_back({"VehicleClass", TableGroup::Definition, false, kClassField});
    columns.push_back({"nWheelModelId", TableGroup::Definition, true, kWheelModelField});
    columns.push_back({"fWheelSize", TableGroup::Definition, true, kWheelSizeField});
    // ColourPairs' index is never read, because the Colours group has only this column.
    columns.push_back({"ColourPairs", TableGroup::Colours, false, 0});
    return columns;
}

}  // namespace

// column.index must be below the kind's valueCount, since it indexes both Values and
// writtenDecimals.
std::string SpecialCellText(const SpecialData& special, const TableColumn& column) {
    std::string text;
    AppendFixed(text, special.Values[column.index],
                SpecialColumnsOfGroup(column.group).writtenDecimals[column.index]);
    return text;
}

std::string DefinitionCellText(const VehicleDef& definition, const TableColumn& column) {
    std::string text;
    switch (column.index) {
        case kClassField:
            return definition.VehicleClass;
        case kWheelModelField:
            AppendInt(text, definition.nWheelModelId);
            break;
        default:
            AppendFixed(text, definition.fWheelSize, kWheelSizeWrittenDecimals);
            break;
    }
    return text;
}

// Walks the linked list from pFirstPair: pairs (1,1) then (2,2) give "1,1 2,2". A set with no
// pairs gives an empty text, which is still a present cell, unlike a vehicle that has no set.
std::string ColourPairsText(const CarColourSet& set) {
    std::string text;
    for (const ColourPair* pair = set.pFirstPair; pair; pair = pair->pNext) {
        if (!text.empty())
            text += ' ';
        AppendInt(text, pair->nColour1);
        text += ',';
        AppendInt(text, pair->nColour2);
    }
    return text;
}

// Handling, Definition and Colours also reach the default and get the Flying kind, so only special
// groups should be passed.
const SpecialColumns& SpecialColumnsOfGroup(TableGroup group) {
    switch (group) {
        case TableGroup::Boat:
            return SpecialColumnsOf(SpecialKind::Boat);
        case TableGroup::Bike:
            return SpecialColumnsOf(SpecialKind::Bike);
        default:
            return SpecialColumnsOf(SpecialKind::Flying);
    }
}

const std::vector<TableColumn>& VehicleTableColumns() {
    // Built on the first call and never changed afterwards, which keeps valid the pointers and
    // name views that FindTableColumn holds.
    static const std::vector<TableColumn> columns = BuildColumns();
    return columns;
}

const TableColumn* FindTableColumn(std::string_view name) {
    // Keys view the names stored inside the static columns; emplace would keep the first column of
    // a name, although BuildColumns makes names unique.
    static const std::unordered_map<std::string_view, const TableColumn*> byName = [] {
        std::unordered_map<std::string_view, const TableColumn*> columns;
        for (const TableColumn& column : VehicleTableColumns())
            columns.emplace(column.name, &column);
        return columns;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const char* TableGroupName(TableGroup group) {
    switch (group) {
        case TableGroup::Handling:
            return "handling line";
        case TableGroup::Boat:
            return "boat line";
        case TableGroup::Bike:
            return "bike line";
        case TableGroup::Flying:
            return "flying line";
        case TableGroup::Definition:
            return "definition";
        case TableGroup::Colours:
            break;
    }
    return "colour set";
}

// The map holds views of each set's Name and pointers into the colour set list, so that list must
// not change while this source is in use.
TableSource::TableSource(const GameSession& session) : data(session) {
    for (CarColourSet& set : data.colours.ColourSetList)
        colourSets_.emplace(set.Name, &set);  // the first of a name stays, as FindColourSet finds
}

// A vehicle with no definition, or whose definition's VehicleName has no colour set, gets no
// colour cell.
CarColourSet* TableSource::ColourSetOf(const HandlingRecord& record) const {
    if (!record.pVehicleDef)
        return nullptr;
    const auto found = colourSets_.find(record.pVehicleDef->VehicleName);
    return found == colourSets_.end() ? nullptr : found->second;
}

// Each column's index is read against the table its group names. Handling cells are always
// present; the other groups give none when the vehicle lacks that part.
TableCell CellOf(const TableSource& source, const HandlingRecord& record,
                 const TableColumn& column) {
    std::string text;
    switch (column.group) {
        case TableGroup::Handling:
            AppendWrittenValue(text, kVehicleColumns[column.index], record);
            return text;
        case TableGroup::Boat:
        case TableGroup::Bike:
        case TableGroup::Flying: {
            // link is a member pointer that picks the record's SpecialData pointer for this kind;
            // null means the vehicle has no such line.
            const SpecialData* special = record.*SpecialColumnsOfGroup(column.group).link;
            if (!special)
                return std::nullopt;
            return SpecialCellText(*special, column);
        }
        case TableGroup::Definition:
            if (!record.pVehicleDef)
                return std::nullopt;
            return DefinitionCellText(*record.pVehicleDef, column);
        case TableGroup::Colours:
            break;
    }
    // Only the Colours group reaches this point.
    const CarColourSet* set = source.ColourSetOf(record);
    if (!set)
        return std::nullopt;
    return ColourPairsText(*set);
}

VehicleTableRow RowOf(const TableSource& source, const HandlingRecord& record) {
    VehicleTableRow row;
    row.name = record.Identifier;
    row.cells.reserve(VehicleTableColumns().size());
    // Cells follow the order of VehicleTableColumns, one per column, so cell i always belongs to
    // column i.
    for (const TableColumn& column : VehicleTableColumns()) {
        row.cells.push_back(CellOf(source, record, column));
    }
    return row;
}

std::vector<VehicleTableRow> VehicleTable(const GameSession& data) {
    // One source serves every row, so the colour set map is built once per table rather than once
    // per vehicle.
    const TableSource source(data);
    std::vector<VehicleTableRow> rows;
    rows.reserve(data.CurrentSet.HandlingList.Size());
    for (const HandlingRecord& record : data.CurrentSet.HandlingList) {
        rows.push_back(RowOf(source, record));
    }
    return rows;
}

}  // namespace torqlet
