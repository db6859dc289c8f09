/*
 * Applies one table cell's text to a field of a vehicle's handling record, its definition, its
 * special-part record or its colour set. SetCell first checks that the vehicle has the part the
 * column belongs to. It lets an empty cell through only for a missing part or a colour set, then
 * dispatches by column group to a setter. Each setter returns an empty string on success and
 * otherwise a message quoting the text, changing nothing when its check fails.
 */
#include "exchange/cell_values.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "handling/handling_fields.h"

namespace torqlet {
namespace {

// These characters would split a class into more fields, or end its line, when the definition file
// is read again.
constexpr const char* kWordBreakers = ", \t\r\n";

std::string NotA(const char* what, const std::string& text) {
    return "'" + text + "' is not " + what;
}

std::string SetFloat(float& field, const std::string& text) {
    const std::optional<float> value = ParseTypedFloat(text);
    if (!value)
        return NotA("a number", text);
    field = *value;
    return {};
}

std::string SetInt(std::int32_t& field, const std::string& text) {
    const std::optional<std::int32_t> value = ParseTypedInt(text);
    if (!value)
        return NotA("a whole number", text);
    field = *value;
    return {};
}

// FitsFieldKind is checked before the switch, so the cases rely on the text's form. An Identifier
// column is accepted but never written, a switch is on only for exactly "1", and a drive or engine
// type keeps just its first character.
std::string SetHandlingValue(HandlingRecord& record, const VehicleColumn& column,
                             const std::string& text) {
    if (!FitsFieldKind(column.kind, text))
        return "'" + text + "': expected " + ExpectedFieldText(column.kind);
    switch (column.kind) {
        case FieldKind::Identifier:
            return {};
        case FieldKind::Number:
            return SetFloat(column.number(record), text);
        case FieldKind::Integer:
        case FieldKind::Lights:
            return SetInt(column.integer(record), text);
        case FieldKind::Switch:
            column.integer(record) = text == "1" ? 1 : 0;
            return {};
        case FieldKind::DriveType:
        case FieldKind::EngineType:
            column.code(record) = text[0];
            return {};
        case FieldKind::Flags:
            column.flags(record) = ParseLeadingHex(text);
            return {};
    }
    return {};
}

std::string SetDefinitionValue(VehicleDef& definition, std::size_t field, const std::string& text) {
    switch (field) {
        case 0:
            // An empty class would leave the written line a field short, since runs of separators
            // collapse on reading, and a breaker would shift every later field.
            if (text.empty() || text.find_first_of(kWordBreakers) != std::string::npos)
                return "'" + text + "': a class is one word, without commas, blanks or tabs";
            definition.VehicleClass = text;
            return {};
        case 1:
            return SetInt(definition.nWheelModelId, text);
        default:
            return SetFloat(definition.fWheelSize, text);
    }
}

// "1,1 2,2" into its pairs; none when a piece is not two whole numbers with a comma between.
std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> ParseColourPairs(
    const std::string& text) {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    std::size_t at = 0;
    while (at < text.size()) {
        // Runs of spaces are skipped and a piece ends at the next space, while a tab stays inside
        // a piece. An empty or all-space text gives an empty list, which clears the set.
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string piece = text.substr(at, end - at);
        const std::size_t comma = piece.find(',');
        if (comma == std::string::npos)
            return std::nullopt;
        const std::optional<std::int32_t> first = ParseTypedInt(piece.substr(0, comma));
        const std::optional<std::int32_t> second = ParseTypedInt(piece.substr(comma + 1));
        if (!first || !second)
            return std::nullopt;
        pairs.emplace_back(*first, *second);
        at = end;
    }
    return pairs;
}

// Everything is parsed before the set is touched, so a bad text keeps the old pairs; otherwise
// every pair is deleted from the first on and the new ones are appended in order.
std::string SetColourPairs(ColourData& colours, CarColourSet& set, const std::string& text) {
    const auto pairs = ParseColourPairs(text);
    if (!pairs)
        return "'" + text + "': expected colour pairs such as \"1,1 2,2\"";
    while (set.pFirstPair) DeleteColourPair(set, set.pFirstPair);
    for (const auto& [first, second] : *pairs) AppendColourPair(colours, set, first, second);
    return {};
}

// The boat, bike and flying groups test that group's link member on the record; colours ask the
// source for the vehicle's set.
bool HasGroup(const TableSource& source, const HandlingRecord& record, TableGroup group) {
    switch (group) {
        case TableGroup::Handling:
            return true;
        case TableGroup::Boat:
        case TableGroup::Bike:
        case TableGroup::Flying:
            return record.*SpecialColumnsOfGroup(group).link != nullptr;
        case TableGroup::Definition:
            return record.pVehicleDef != nullptr;
        case TableGroup::Colours:
            break;
    }
    return source.ColourSetOf(record) != nullptr;
}

}  // namespace

std::string SetCell(const TableSource& source, ColourData& colours, HandlingRecord& record,
                    const TableColumn& column, const TableCell& cell) {
    // An absent cell and an empty text both count as empty here. Later an absent cell is refused
    // even for colours, while an empty colour text clears the pairs.
    const bool empty = !cell || cell->empty();
    if (!HasGroup(source, record, column.group)) {
        if (empty)
            return {};
        return std::string(record.Identifier) + " has no " + TableGroupName(column.group) +
               "; torqlet-cli changes values but adds no lines, so the cell must be empty";
    }
    // An empty cell would say that the vehicle lacks the part; only a colour set may have no pairs.
    if (!cell || (empty && column.group != TableGroup::Colours))
        return std::string("empty, but ") + record.Identifier + " has a " +
               TableGroupName(column.group) + ": a value is needed";
    const std::string& text = *cell;
    switch (column.group) {
        case TableGroup::Handling:
            return SetHandlingValue(record, kVehicleColumns[column.index], text);
        case TableGroup::Boat:
        case TableGroup::Bike:
        case TableGroup::Flying:
            return SetFloat(
                (record.*SpecialColumnsOfGroup(column.group).link)->Values[column.index], text);
        case TableGroup::Definition:
            return SetDefinitionValue(*record.pVehicleDef, column.index, text);
        case TableGroup::Colours:
            break;
    }
    // Only the colours group reaches this point, and HasGroup has already shown that its set is
    // not null.
    return SetColourPairs(colours, *source.ColourSetOf(record), text);
}

}  // namespace torqlet
