#include "exchange/table_diff.h"

#include <map>

namespace torqlet {
namespace {

std::string Shown(const std::string& cell) {
    return cell.empty() ? "(none)" : cell;
}

// The changes of one vehicle. A part that one side lacks is one line, not a line per value.
void DifferencesOfVehicle(const VehicleTableRow& before, const VehicleTableRow& after,
                          std::vector<std::string>& lines) {
    const std::vector<TableColumn>& columns = VehicleTableColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TableCell& old = before.cells[i];
        const TableCell& now = after.cells[i];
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

}  // namespace

std::vector<std::string> TableDifferences(const std::vector<VehicleTableRow>& before,
                                          const std::vector<VehicleTableRow>& after) {
    // The rows of `after` by name, in order; each match is taken off the front.
    std::map<std::string, std::vector<std::size_t>> afterRows;
    for (std::size_t i = after.size(); i-- > 0;) afterRows[after[i].name].push_back(i);
    std::vector<bool> matched(after.size(), false);
    std::vector<std::string> lines;
    for (const VehicleTableRow& row : before) {
        std::vector<std::size_t>& candidates = afterRows[row.name];
        if (candidates.empty()) {
            lines.push_back(row.name + " removed");
            continue;
        }
        const std::size_t match = candidates.back();
        candidates.pop_back();
        matched[match] = true;
        DifferencesOfVehicle(row, after[match], lines);
    }
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!matched[i])
            lines.push_back(after[i].name + " added");
    }
    return lines;
}

}  // namespace torqlet
