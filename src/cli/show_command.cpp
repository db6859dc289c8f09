#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "base/ascii_text.h"
#include "cli/cli.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/show_vehicle.h"
#include "game/game_session.h"

namespace torqlet {
namespace {

// The vehicle names in the order of the editor's car list, which sorts without regard to case;
// repeated names stay, in file order.
std::vector<std::string> CarListOrder(const VehicleList& vehicles) {
    std::vector<std::string> names;
    for (const HandlingRecord& record : vehicles) {
        names.emplace_back(record.Identifier);
    }
    std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

int RunShow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!CheckOperands("show", args, 1, 1, err))
        return kExitUsage;
    const std::string& gameDir = args[0];
    if (!IsGameDirectory(gameDir))
        return NoGameDirectory("show", gameDir, err);

    GameSession data;
    ReadGameData(data, gameDir);
    if (NoGameFilesFound(data))
        return NoGameFiles("show", gameDir, err);
    if (data.handlingFileState == FileState::Unreadable) {
        err << "torqlet-cli show: " << data.paths.HandlingFile << ": cannot be read\n";
        return kExitUsage;
    }
    if (args.size() == 1) {
        for (const std::string& name : CarListOrder(data.CurrentSet.HandlingList)) {
            out << name << "\n";
        }
        return kExitOk;
    }
    const HandlingRecord* record =
        FindHandlingRecord(data.CurrentSet.HandlingList, args[1].c_str());
    if (!record || args[1].size() > kIdentifierMaxLength) {
        err << "torqlet-cli show: no vehicle named '" << args[1] << "' in "
            << data.paths.HandlingFile << "\n";
        return kExitFailed;
    }
    PrintVehicle(data, *record, out);
    return kExitOk;
}

}  // namespace

const CliCommand kShowCommand = {
    "show",
    "show GAMEDIR [NAME]",
    "list the vehicles, or show one vehicle's values, definition and colours",
    "Reads the game directory's data files as the editor does, changing nothing.\n"
    "\n"
    "Without NAME, prints the vehicle names of data\\handling.cfg, one a line, in the order of\n"
    "the editor's car list (sorted without regard to letter case).\n"
    "\n"
    "With NAME, shows the first vehicle of exactly that name (case matters): its handling\n"
    "values with column letters and field names, its flags, its boat, bike or flying data,\n"
    "its vehicle definition (type, class, wheel model and size) and its colour pairs with\n"
    "their palette colours.\n"
    "\n"
    "Exit status: 0 on success; 1 when no vehicle has that name; 2 on a usage error, a missing\n"
    "game directory, a game directory without any of the three files, or a handling file that\n"
    "exists but cannot be read.\n",
    RunShow,
};

}  // namespace torqlet
