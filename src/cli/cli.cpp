/*
 * RunCli dispatches on the first argument: help forms, --version, or a command looked up by exact
 * name in kCommands. Any --help or -h among a command's arguments shows that command's help
 * instead of running it. Every usage error goes to err and returns kExitUsage.
 */
#include "cli/cli.h"

#include <array>
#include <ostream>

#include "cli/commands.h"

namespace torqlet {
namespace {

// This order is both the order of the help's command list and the lookup order.
constexpr std::array<const CliCommand*, 7> kCommands = {
    &kResaveCommand, &kCheckCommand, &kShowCommand, &kExportCommand,
    &kImportCommand, &kSetCommand,   &kDiffCommand};

bool IsHelpOption(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

const CliCommand* FindCommand(const std::string& name) {
    for (const CliCommand* command : kCommands) {
        if (name == command->name)
            return command;
    }
    return nullptr;
}

void PrintToolHelp(std::ostream& out) {
    out << "Usage: torqlet-cli COMMAND [ARGUMENTS]\n"
           "\n"
           "Reads and writes the vehicle data of a Palmport game directory (data\\handling.cfg,\n"
           "data\\default.ide, data\\carcols.dat) exactly as the Torqlet editor does.\n"
           "\n"
           "Commands:\n";
    // The summary starts after the two-space indent plus 26 columns. A 24-character synopsis is
    // padded to 26. A 25-character one needs 27 and wraps, so at least two spaces always separate
    // synopsis and summary. The 34-character check synopsis moves its summary to the next line,
    // indented 28 spaces.
    constexpr std::size_t kSummaryColumn = 26;
    for (const CliCommand* command : kCommands) {
        std::string synopsis = command->synopsis;
        // A long synopsis has its summary on the next line, where the short ones have theirs.
        if (synopsis.size() + 2 > kSummaryColumn)
            synopsis += "\n" + std::string(kSummaryColumn + 2, ' ');
        else
            synopsis.resize(kSummaryColumn, ' ');
        out << "  " << synopsis << command->summary << "\n";
    }
    out << "  help [COMMAND]            show this help or a command's help\n"
           "  --version                 show the version\n"
           "\n"
           "Exit status:\n"
           "  0  success; diff found no difference\n"
           "  1  check found something; diff found differences; show or set named no vehicle;\n"
           "     import or set met a bad value (nothing is written); a file could not be written;\n"
           "     a save would remove lines Torqlet cannot read and --force was not given\n"
           "  2  a usage error; no game directory, or none of the three files in it; a file that\n"
           "     exists but cannot be read; diff without the backups to compare with\n"
           "Errors go to standard error and begin with 'torqlet-cli:', naming the file and the\n"
           "system's reason where there is one.\n"
           "Run 'torqlet-cli help COMMAND' or 'torqlet-cli COMMAND --help' for details.\n";
}

void PrintCommandHelp(const CliCommand& command, std::ostream& out) {
    out << "Usage: torqlet-cli " << command.synopsis << "\n\n" << command.help;
}

// Returns kExitUsage so that callers can return its result directly.
int UsageError(std::ostream& err, const std::string& message) {
    err << "torqlet-cli: " << message << "\n"
        << "Run 'torqlet-cli --help' for usage.\n";
    return kExitUsage;
}

int RunHelp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // args[0] is "help" or the help option itself, so "help check" has size 2 and a size of 1
    // means no command was named.
    if (args.size() <= 1) {
        PrintToolHelp(out);
        return kExitOk;
    }
    if (args.size() > 2)
        return UsageError(err, "help takes at most one command name");
    const CliCommand* command = FindCommand(args[1]);
    if (!command)
        return UsageError(err, "unknown command '" + args[1] + "'");
    PrintCommandHelp(*command, out);
    return kExitOk;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        // Without arguments the tool help goes to err with a usage exit, unlike an explicit help
        // request, which prints to out and succeeds.
        PrintToolHelp(err);
        return kExitUsage;
    }
    if (args[0] == "help" || IsHelpOption(args[0]))
        return RunHelp(args, out, err);
    if (args[0] == "--version") {
        out << "torqlet-cli " << TORQLET_VERSION << "\n";
        return kExitOk;
    }
    const CliCommand* command = FindCommand(args[0]);
    if (!command)
        return UsageError(err, "unknown command '" + args[0] + "'");
    // The command's own arguments leave out its name.
    std::vector<std::string> commandArgs(args.begin() + 1, args.end());
    for (const std::string& arg : commandArgs) {
        // Any argument equal to --help or -h wins, even one placed after or meant as an operand.
        if (IsHelpOption(arg)) {
            PrintCommandHelp(*command, out);
            return kExitOk;
        }
    }
    return command->run(commandArgs, out, err);
}

}  // namespace torqlet
