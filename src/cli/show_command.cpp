/*
 * Implements the read-only "show" command. After the format option and the operands are checked,
 * the game directory is read into a GameSession, and then either every vehicle name is listed or
 * one vehicle is printed. Names are listed in a stable case-insensitive order, as text lines or as
 * a hand-built JSON array. One vehicle is printed either as export's JSON row or through
 * PrintVehicle. A missing directory, no data files or an unreadable handling file exit with
 * kExitUsage; an unknown vehicle exits with kExitFailed.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "base/ascii_text.h"
#include "cli/cli.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/show_vehicle.h"
#include "cli/system_errors.h"
#include "exchange/json_text.h"
#include "exchange/table_export.h"
#include "exchange/vehicle_names.h"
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
    // The stable sort keeps file order among names that compare equal without regard to case, so
    // "Car" before "CAR" in the file stays so, and repeated names stay in place.
    std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

// The names as a JSON array, or the vehicle as export's JSON object.
void PrintNamesAsJson(const std::vector<std::string>& names, std::ostream& out) {
    std::string text = "[";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first element opens with "\n  ", later ones with ",\n  ", putting each name on its
        // own indented line: {"A","B"} prints as [ then "A", then "B" then ], one per line.
        text += i == 0 ? "\n  " : ",\n  ";
        AppendJsonString(text, names[i]);
    }
    // An empty list prints "[]" on one line; otherwise the closing bracket gets its own line.
    out << text << (names.empty() ? "]\n" : "\n]\n");
}

int RunShow(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = arguments;
    bool json = false;
    // Short-circuit order matters: the operands are checked only after the format option has been
    // removed from args.
    if (!TakeFormatOption("show", args, "text", json, err) ||
        !CheckOperands("show", args, 1, 1, err))
        return kExitUsage;
    const std::string& gameDir = args[0];
    // Checked before reading, so a missing directory is reported as such and not as a directory
    // without data files.
    if (!IsGameDirectory(gameDir))
        return NoGameDirectory("show", gameDir, err);

    GameSession data;
    data.keepsContentOnDisk = false;  // nothing asks whether a file changed since
    ReadGameData(data, gameDir);
    if (NoGameFilesFound(data))
        return NoGameFiles("show", gameDir, err);
    // Only the handling file's state stops show, because both the name list and the vehicle values
    // come from the handling list.
    if (data.handlingFileState == FileState::Unreadable) {
        err << "torqlet-cli: show: cannot read " << data.paths.HandlingFile
            << ReasonSuffix(data.paths.HandlingFile) << "\n";
        return kExitUsage;
    }
    if (args.size() == 1) {
        const std::vector<std::string> names = CarListOrder(data.CurrentSet.HandlingList);
        if (json) {
            PrintNamesAsJson(names, out);
            return kExitOk;
        }
        for (const std::string& name : names) {
            out << name << "\n";
        }
        return kExitOk;
    }
    const HandlingRecord* record =
        FindHandlingRecord(data.CurrentSet.HandlingList, args[1].c_str());
    // A NAME longer than kIdentifierMaxLength is reported as unknown even when the lookup returned
    // a record.
    if (!record || args[1].size() > kIdentifierMaxLength) {
        err << "torqlet-cli: show: " << data.paths.HandlingFile << ": "
            << NoVehicleNamedText(data.CurrentSet.HandlingList, args[1]) << "\n";
        return kExitFailed;
    }
    if (json) {
        std::string text;
        // The same row export writes, built by RowOf from a TableSource over this session, so the
        // JSON object matches export's columns and values.
        AppendJsonRow(text, RowOf(TableSource(data), *record));
        out << text << "\n";
        return kExitOk;
    }
    PrintVehicle(data, *record, out);
    return kExitOk;
}

}  // namespace

const CliCommand kShowCommand = {
    "show",
    "show GAMEDIR [NAME] [--format text|json]",
    "list the vehicles, or show one vehicle's values, definition and colours",
    "Reads the game directory's data files as the editor does, changing nothing.\n"
    "\n"
    "Without NAME, prints the vehicle names of data\\handling.cfg, one a line, in the order of\n"
    "the editor's car list (sorted without regard to letter case).\n"
    "\n"
    "With NAME, shows the first vehicle of exactly that name (case matters), one value a line,\n"
    "each line starting with a name that no other line has: its handling values under the\n"
    "file's field names (fMass 1900.00), with the words of codes, lights and flags; its boat,\n"
    "bike or flying data (boat.ThrustY 0.550000); its vehicle definition (VehicleType,\n"
    "VehicleClass, nWheelModelId with the wheel's name, fWheelSize) and its colour pairs with\n"
    "their palette colours. Numbers are shown as the editor shows them.\n"
    "\n"
    "--format json prints the names as a JSON array, or the vehicle as one JSON object with the\n"
    "columns and values of 'torqlet-cli export --format json'.\n"
    "\n"
    "Exit status: 0 on success; 1 when no vehicle has that name; 2 on a usage error, a missing\n"
    "game directory, a game directory without any of the three files, or a handling file that\n"
    "exists but cannot be read.\n",
    RunShow,
};

}  // namespace torqlet
