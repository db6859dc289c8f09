/*
 * Collects the parts of the loaded game data that no vehicle of the handling list owns, each as a
 * label with its column texts in table column order. A special line is skipped when its owner's
 * link for that kind points back at that very line. Definitions and colour sets are skipped when
 * some handling record refers to them; these are gathered first into sets of addresses, so each
 * check is one lookup. GameDifferences uses the labels as keys and compares the values by index.
 */
#include "exchange/loose_parts.h"

#include <unordered_set>

#include "exchange/vehicle_table.h"

namespace torqlet {
namespace {

void AddLooseSpecialLines(const GameSession& data, TableGroup group,
                          std::vector<LoosePart>& parts) {
    const SpecialColumns& kind = SpecialColumnsOfGroup(group);
    for (const SpecialData& special : SpecialListOf(data.CurrentSet, kind.kind)) {
        // A line with no owner is loose, and so is one whose owner links to another line of the
        // same kind.
        if (special.pOwner && special.pOwner->*kind.link == &special)
            continue;  // a vehicle's own line: its row has it
        LoosePart part{std::string(kind.name) + " line " + special.Identifier, {}};
        // Only this group's columns are added, in table order, which is the order the diff
        // compares by.
        for (const TableColumn& column : VehicleTableColumns()) {
            if (column.group == group)
                part.values.emplace_back(column.name, SpecialCellText(special, column));
        }
        parts.push_back(std::move(part));
    }
}

}  // namespace

std::vector<LoosePart> LooseParts(const GameSession& data) {
    std::vector<LoosePart> parts;
    for (const TableGroup group : {TableGroup::Boat, TableGroup::Bike, TableGroup::Flying})
        AddLooseSpecialLines(data, group, parts);

    const TableSource source(data);
    std::unordered_set<const VehicleDef*> definitionsOfVehicles;
    std::unordered_set<const CarColourSet*> setsOfVehicles;
    for (const HandlingRecord& record : data.CurrentSet.HandlingList) {
        // Membership is by address, so a definition counts as used only when a record points at
        // that very object in VehicleDefList.
        definitionsOfVehicles.insert(record.pVehicleDef);
        setsOfVehicles.insert(source.ColourSetOf(record));
    }
    for (const VehicleDef& definition : data.definitions.VehicleDefList) {
        if (definitionsOfVehicles.count(&definition))
            continue;
        LoosePart part{"definition " + std::string(definition.HandlingId), {}};
        for (const TableColumn& column : VehicleTableColumns()) {
            if (column.group == TableGroup::Definition)
                part.values.emplace_back(column.name, DefinitionCellText(definition, column));
        }
        parts.push_back(std::move(part));
    }
    for (const CarColourSet& set : data.colours.ColourSetList) {
        if (!setsOfVehicles.count(&set))
            parts.push_back({"colour set " + set.Name, {{"ColourPairs", ColourPairsText(set)}}});
    }
    return parts;
}

}  // namespace torqlet
