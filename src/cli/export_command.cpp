/*
 * Implements the export command. It reads a whole game directory, builds one row per vehicle, and
 * writes the table as CSV or JSON to standard output or to a file. Options are taken from a copy
 * of the arguments before the operand check, because that check rejects anything still starting
 * with '-'. The game directory is only read, never written.
 */
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "cli/cli.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/game_input.h"
#include "cli/system_errors.h"
#include "exchange/table_export.h"

namespace torqlet {
namespace {

int RunExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // The list is copied because the Take functions erase what they recognise.
    std::vector<std::string> args = arguments;
    bool json = false;
    std::optional<std::string> outFile;
    // CheckOperands must come last. The || chain stops at the first failure, whose message has
    // already been written.
    if (!TakeFormatOption("export", args, "csv", json, err) ||
        !TakeValueOption("export", args, "--out", outFile, err) ||
        !CheckOperands("export", args, 1, 0, err)) {
        return kExitUsage;
    }
    GameSession data;
    // Reading fails with exit 2 for a missing directory, no data files or an unreadable file, and
    // the message is already written.
    if (const int failed = ReadWholeGame("export", args[0], data, err); failed != kExitOk)
        return failed;
    // The rows are built once and then written in whichever format was chosen, so both formats
    // hold the same rows in the same order.
    const std::vector<VehicleTableRow> table = VehicleTable(data);
    const std::string text = json ? VehicleTableJson(table) : VehicleTableCsv(table);
    // Without --out, the text goes to the output stream and the command succeeds.
    if (!outFile) {
        out << text;
        return kExitOk;
    }
    // A failed write is reported with its reason by the helper and exits 1, unlike read problems,
    // which exit 2.
    if (!WriteFileReportingReason(*outFile, text, err))
        return kExitFailed;
    return kExitOk;
}

}  // namespace

const CliCommand kExportCommand = {
    "export",
    "export GAMEDIR [--format csv|json] [--out FILE]",
    "write every vehicle's values as a CSV or JSON table",
    "Reads the game directory's data files as the editor does, changing nothing, and writes one\n"
    "row for every vehicle of data\\handling.cfg, in the file's order, to standard output or to\n"
    "FILE. The columns are named as the handling file's comment block names them: Identifier,\n"
    "fMass, Dimensions.x, ... nRearLights; then the boat, bike and flying values (boat.ThrustY,\n"
    "bike.LeanFwdCOM, flying.Thrust, ...; the two flying columns the file calls SpeedRes.z are\n"
    "flying.SpeedRes.z(Q) and flying.SpeedRes.z(S)), empty where the vehicle has no such line;\n"
    "then its definition's VehicleClass, nWheelModelId and fWheelSize from data\\default.ide,\n"
    "and its ColourPairs from data\\carcols.dat (\"1,1 2,2\"), empty where it has none.\n"
    "Values are written exactly as the data files have them (fMass with one decimal, other\n"
    "handling numbers with two, flags in hexadecimal), so a table imported unchanged writes\n"
    "the files byte for byte as 'torqlet-cli resave' does.\n"
    "\n"
    "--format csv (the default) writes RFC 4180 CSV: a header row, commas, CR LF line ends,\n"
    "quotes where a value needs them. --format json writes an array with one object a vehicle:\n"
    "numbers as JSON numbers, codes, flags and texts as strings, null where CSV is empty.\n"
    "\n"
    "Exit status: 0 on success; 1 when FILE cannot be written; 2 on a usage error, a missing\n"
    "game directory, a game directory without any of the three files, or a file that exists\n"
    "but cannot be read.\n",
    RunExport,
};

}  // namespace torqlet
