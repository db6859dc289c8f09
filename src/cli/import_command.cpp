/*
 * Implements the import command. It reads a CSV or JSON table from a file or from standard input,
 * parses it into rows and problems, and hands both to ApplyTableAndSave. RunImport fills a
 * TableApply with the two flags, the game directory, the source name used in messages and the
 * function that words the problems. It then reads and parses the table, so an unreadable table
 * ends the command before the game directory is used.
 */
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/system_errors.h"
#include "cli/table_apply.h"

namespace torqlet {
namespace {

// The table's text: a file, or standard input for "-".
bool ReadTable(const std::string& file, std::string& text, std::ostream& err) {
    // Only the exact '-' means standard input, and any other name is a file path.
    if (file != "-")
        return ReadFileReportingReason(file, text, err);
    // Standard input is read whole, up to end of file, and no failure is checked, so this branch
    // returns true.
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
}

int RunImport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = arguments;
    TableApply apply;
    apply.command = "import";
    // Flags are taken before the operand check, which would otherwise refuse them as unknown
    // options. Taking removes every copy, so a repeated flag is accepted.
    apply.dryRun = TakeFlag(args, "--dry-run");
    apply.force = TakeFlag(args, "--force");
    if (!CheckOperands("import", args, 2, 0, err))
        return kExitUsage;
    apply.gameDir = args[0];
    // Messages name the source, so standard input gets a readable label instead of '-'.
    apply.source = args[1] == "-" ? "(standard input)" : args[1];
    // Problems found while parsing are worded by ImportProblemText.
    apply.problemText = ImportProblemText;
    std::string text;
    // A table that cannot be read is exit 2, before the game directory is touched.
    if (!ReadTable(args[1], text, err))
        return kExitUsage;
    // Parse problems are collected in apply.problems instead of ending the command here, and
    // ApplyTableAndSave receives them together with the rows.
    ReadImportTable(text, apply.rows, apply.problems);
    return ApplyTableAndSave(apply, out, err);
}

}  // namespace

const CliCommand kImportCommand = {
    "import",
    "import GAMEDIR FILE [--dry-run] [--force]",
    "apply a CSV or JSON table of values to the vehicles and save",
    "Reads a table as 'torqlet-cli export' writes it, CSV or JSON (FILE '-' is standard input),\n"
    "and sets each of its values on the vehicle of its row, then saves as the editor's Save\n"
    "does: the one-time \".original\" backups first, then the handling file, the vehicle\n"
    "definitions and the colour file, each written whole and replaced in one step.\n"
    "\n"
    "The table may hold any of the export's columns, in any order; Identifier is required and\n"
    "names the vehicle (case matters). Rows may come in any order; when the handling file\n"
    "repeats a name, the name's first row goes to its first vehicle, and so on. A cell for a\n"
    "boat, bike or flying line, a definition or a colour set that the vehicle does not have\n"
    "must be empty (null in JSON): import changes values and adds no lines.\n"
    "\n"
    "Every problem is told as 'FILE:ROW:COLUMN: REASON', ROW being the line where the record\n"
    "begins (the CSV header is line 1): an unknown vehicle or column, a value that is not a\n"
    "number, a code outside its set (drive type F, R or 4; engine type P, D or E; flags of 1\n"
    "to 7 upper-case hexadecimal digits), a second row for one vehicle. With any problem\n"
    "nothing is written. Each change is listed on standard output as 'NAME COLUMN OLD -> NEW';\n"
    "--dry-run lists them and writes nothing. Like resave, import refuses to save when the save\n"
    "would remove lines that Torqlet cannot read, unless --force is given.\n"
    "\n"
    "Exit status: 0 when the files were written (or, with --dry-run, could be); 1 on problems\n"
    "in the table, when a file could not be written, or when the save would remove lines; 2 on\n"
    "a usage error, an unreadable FILE, a missing game directory, a game directory without any\n"
    "of the three files, or a data file that exists but cannot be read.\n",
    RunImport,
};

}  // namespace torqlet
