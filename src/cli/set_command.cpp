/*
 * Implements the "set" command by building one import row from NAME and its COLUMN=VALUE operands
 * and handing it to ApplyTableAndSave, the same path import uses, so value checks, change listing
 * and saving are shared. Flags are taken out first, then the operands are counted, then each
 * assignment is split. An unknown column or the Identifier column is recorded as a problem rather
 * than stopping the parse, so every bad assignment on the command line is reported together.
 * SetProblemText tells those problems with the vehicle name where import would give a file name.
 */
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/table_apply.h"

namespace torqlet {
namespace {

// "NAME COLUMN: reason", the assignments being numbered by their place on the command line.
std::string SetProblemText(const std::string& vehicle, const ImportProblem& problem) {
    // The problem's line is not used. For vehicle CAR1, column fMass and reason "no such column"
    // the text is "torqlet-cli: set: CAR1 fMass: no such column"; with an empty column it is
    // "torqlet-cli: set: CAR1: no such column".
    std::string text = "torqlet-cli: set: " + vehicle;
    if (!problem.column.empty())
        text += " " + problem.column;
    return text + ": " + problem.reason;
}

int RunSet(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // A copy, because TakeFlag removes the flags it finds and arguments is const.
    std::vector<std::string> args = arguments;
    TableApply apply;
    apply.command = "set";
    // Flags are taken before the count check, so "--dry-run" anywhere on the line never counts as
    // GAMEDIR, NAME or an assignment.
    apply.dryRun = TakeFlag(args, "--dry-run");
    apply.force = TakeFlag(args, "--force");
    // Zero or one operand means GAMEDIR or NAME is missing; exactly two means no assignment was
    // given.
    if (args.size() < 3) {
        return CommandUsageError(
            "set", args.size() < 2 ? "missing GAMEDIR or NAME" : "missing COLUMN=VALUE", err);
    }
    if (!CheckOperands("set", args, args.size(), 0, err))
        return kExitUsage;
    apply.gameDir = args[0];
    apply.source = args[1];
    // A plain function pointer, so the vehicle name reaches it only through apply.source.
    apply.problemText = SetProblemText;
    ImportRow row;
    row.identifier = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) {
        // Split at the first '=', so the value may hold '=' itself: "X=a=b" gives column "X" and
        // value "a=b", and "fMass=" passes an empty value on to the import checks.
        const std::size_t equals = args[i].find('=');
        if (equals == std::string::npos)
            return CommandUsageError("set", "expected COLUMN=VALUE, not '" + args[i] + "'", err);
        const std::string name = args[i].substr(0, equals);
        const TableColumn* column = FindTableColumn(name);
        // Identifier is a real column, but the row's identifier is what picks the vehicle, so it
        // cannot be assigned.
        if (!column || name == "Identifier") {
            apply.problems.push_back(
                {0, name, column ? "names the vehicle and cannot be set" : "no such column"});
            continue;
        }
        row.cells.push_back({column, args[i].substr(equals + 1)});
    }
    // The row is added even when problems were found, so ApplyTableAndSave reports both these and
    // the value problems at once and writes nothing.
    apply.rows.push_back(std::move(row));
    return ApplyTableAndSave(apply, out, err);
}

}  // namespace

const CliCommand kSetCommand = {
    "set",
    "set GAMEDIR NAME COLUMN=VALUE... [--dry-run] [--force]",
    "set a few values of one vehicle and save",
    "Sets values of the vehicle NAME (case matters) and saves as 'torqlet-cli import' does.\n"
    "COLUMN is a column name of 'torqlet-cli export' (fMass, TransmissionData.nDriveType,\n"
    "boat.ThrustY, VehicleClass, ColourPairs, ...); VALUE is checked as import checks a cell.\n"
    "Each change is listed on standard output as 'NAME COLUMN OLD -> NEW'; with any problem\n"
    "nothing is written, and --dry-run lists the changes and writes nothing.\n"
    "\n"
    "Exit status: 0 when the files were written (or, with --dry-run, could be); 1 on a bad\n"
    "value, an unknown vehicle or column, when a file could not be written, or when the save\n"
    "would remove lines Torqlet cannot read and --force was not given; 2 on a usage error, a\n"
    "missing game directory, a game directory without any of the three files, or a data file\n"
    "that exists but cannot be read.\n",
    RunSet,
};

}  // namespace torqlet
