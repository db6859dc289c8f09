/*
 * Produces readable change lines between two vehicle tables or two whole games. MatchByKey pairs
 * the items of two lists by a key, and hands each pair, each unpaired old item and each unpaired
 * new item to three callbacks. TableDifferences keys rows by vehicle name and compares each pair
 * cell by cell through DifferencesOfVehicle. GameDifferences then adds the loose parts, keyed by
 * label. TableDifferencesSince skips building the second table when the names line up place by
 * place, and builds one row at a time with RowOf instead.
 */
#include "exchange/table_diff.h"

#include <map>

#include "exchange/loose_parts.h"

namespace torqlet {
namespace {

std::string Shown(const std::string& cell) {
    // An empty value is shown as (none), so that a change to or from empty can be read.
    return cell.empty() ? "(none)" : cell;
}

// The changes of one vehicle. A part that one side lacks is one line, not a line per value.
void DifferencesOfVehicle(const VehicleTableRow& before, const VehicleTableRow& after,
                          std::vector<std::string>& lines) {
    const std::vector<TableColumn>& columns = VehicleTableColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TableCell& old = before.cells[i];
        const TableCell& now = after.cells[i];
        // A part present on only one side differs in has_value across all its columns, and only
        // the first column of each run of the group writes the line, such as NAME boat line added.
        const bool firstOfGroup = i == 0 || columns[i - 1].group != columns[i].group;
        if (old.has_value() != now.has_value()) {
            if (firstOfGroup)
                lines.push_back(after.name + " " + TableGroupName(columns[i].group) +
                                (now ? " added" : " removed"));
        } else if (old && *old != *now) {
            lines.push_back(after.name + " " + columns[i].name + " " + Shown(*old) + " -> " +
                            Shown(*now));
        }
    }
}

// Matches the items of two lists by key, a key's first item with its first and so on. Calls
// changed(before, after) for each match, then removed and added for the rest, in list order.
template <typename Item, typename Key, typename Changed, typename Removed, typename Added>
void MatchByKey(const std::vector<Item>& before, const std::vector<Item>& after, Key key,
                Changed changed, Removed removed, Added added) {
    // Indices are pushed from the last item back, so back() is the earliest unmatched one. For
    // after keys A, B, A the list for A is {2, 0}: before's first A takes 0 and its second takes
    // 2.
    std::map<std::string, std::vector<std::size_t>> afterItems;  // each key's items, last first
    for (std::size_t i = after.size(); i-- > 0;) afterItems[key(after[i])].push_back(i);
    std::vector<bool> matched(after.size(), false);
    for (const Item& item : before) {
        // A key missing from after gets an empty list here, and the item is reported as removed.
        std::vector<std::size_t>& candidates = afterItems[key(item)];
        if (candidates.empty()) {
            removed(item);
            continue;
        }
        matched[candidates.back()] = true;
        changed(item, after[candidates.back()]);
        candidates.pop_back();
    }
    // Added items come after all changes and removals, in the order of after.
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!matched[i])
            added(after[i]);
    }
}

}  // namespace

std::vector<std::string> GameDifferences(const GameSession& before, const GameSession& after) {
    std::vector<std::string> lines = TableDifferences(VehicleTable(before), VehicleTable(after));
    MatchByKey(
        LooseParts(before), LooseParts(after), [](const LoosePart& part) { return part.label; },
        [&](const LoosePart& old, const LoosePart& now) {
            // Values are compared by index, which relies on two parts with the same label having
            // the same columns in the same order, as LooseParts builds them.
            for (std::size_t i = 0; i < old.values.size(); ++i) {
                if (old.values[i].second != now.values[i].second)
                    lines.push_back(old.label + " " + old.values[i].first + " " +
                                    Shown(old.values[i].second) + " -> " +
                                    Shown(now.values[i].second));
            }
        },
        [&](const LoosePart& part) { lines.push_back(part.label + " removed"); },
        [&](const LoosePart& part) { lines.push_back(part.label + " added"); });
    return lines;
}

std::vector<std::string> TableDifferences(const std::vector<VehicleTableRow>& before,
                                          const std::vector<VehicleTableRow>& after) {
    std::vector<std::string> lines;
    MatchByKey(
        before, after, [](const VehicleTableRow& row) { return row.name; },
        [&](const VehicleTableRow& old, const VehicleTableRow& now) {
            DifferencesOfVehicle(old, now, lines);
        },
        [&](const VehicleTableRow& row) { lines.push_back(row.name + " removed"); },
        [&](const VehicleTableRow& row) { lines.push_back(row.name + " added"); });
    return lines;
}

std::vector<std::string> TableDifferencesSince(const std::vector<VehicleTableRow>& before,
                                               const GameSession& data) {
    const VehicleList& vehicles = data.CurrentSet.HandlingList;
    // A different count means the names cannot line up place by place.
    bool sameNames = vehicles.Size() == before.size();
    std::size_t at = 0;
    for (auto record = vehicles.begin(); sameNames && record != vehicles.end(); ++record, ++at) {
        // A single differing name sends the whole comparison down the general path.
        sameNames = before[at].name == record->Identifier;
    }
    if (!sameNames)
        return TableDifferences(before, VehicleTable(data));
    // Same names in the same order: matching by name pairs each row with the one at its place.
    std::vector<std::string> lines;
    const TableSource source(data);
    at = 0;
    for (const HandlingRecord& record : vehicles) {
        // Each row is built, compared and dropped before the next one, so the game's table is
        // never held whole.
        DifferencesOfVehicle(before[at++], RowOf(source, record), lines);
    }
    return lines;
}

}  // namespace torqlet
