/*
 * Implements the diff command. It reads one game directory as the current state and compares it
 * either with a second game directory or with the '.original' backups of the first. It prints one
 * line per difference. The current directory is read first because the backup paths are derived
 * from the paths that read produced. GameDifferences receives the older session first, so its
 * lines read OLD -> NEW. Exit 0 means no change, 1 means some change, and 2 means a usage or read
 * failure.
 */
#include <ostream>
#include <string>
#include <vector>

#include "base/platform_files.h"
#include "cli/cli.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/game_input.h"
#include "exchange/table_diff.h"

namespace torqlet {
namespace {

// Reads the one-time backups of the game directory's data files, as the editor would read the
// files themselves. A data file that exists needs its backup.
int ReadBackups(const KeptPaths& files, GameSession& backups, std::ostream& err) {
    // Each data file's backup path stands in for the file itself, so ReadGameFiles reads the
    // backups exactly as it would read the data files.
    backups.paths = {BackupPathOf(files.HandlingFile), "", BackupPathOf(files.DefinitionFile),
                     BackupPathOf(files.ColourFile)};
    for (const std::string* file :
         {&files.HandlingFile, &files.DefinitionFile, &files.ColourFile}) {
        // A data file that is missing from the game directory needs no backup. Only an existing
        // file whose backup is missing stops the diff.
        if (KindOf(*file) != PathKind::Missing &&
            KindOf(BackupPathOf(*file)) == PathKind::Missing) {
            err << "torqlet-cli: diff: " << BackupPathOf(*file)
                << ": no backup to compare with (it is made when Torqlet first saves); give\n"
                   "another game directory to compare with instead\n";
            return kExitUsage;
        }
    }
    // The directory and no-files checks of ReadWholeGame are skipped here. The game directory was
    // already read, and the loop above made sure each existing file has its backup.
    ReadGameFiles(backups);
    // A backup that exists but cannot be read is exit 2, just as for the data files themselves.
    if (ReportUnreadableFiles("diff", backups, err))
        return kExitUsage;
    return kExitOk;
}

int RunDiff(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The game directory is required, and the directory to compare with is optional.
    if (!CheckOperands("diff", args, 1, 1, err))
        return kExitUsage;
    GameSession after;
    if (const int failed = ReadWholeGame("diff", args[0], after, err); failed != kExitOk)
        return failed;
    GameSession before;
    // With two operands, the comparison is with the other directory's files. With one, it is with
    // the backups, whose paths come from the first read.
    const int read = args.size() == 2 ? ReadWholeGame("diff", args[1], before, err)
                                      : ReadBackups(after.paths, before, err);
    if (read != kExitOk)
        return read;
    const std::vector<std::string> changes = GameDifferences(before, after);
    for (const std::string& change : changes) {
        out << change << "\n";
    }
    // An empty list gives exit 0, and any listed change gives exit 1.
    return changes.empty() ? kExitOk : kExitFailed;
}

}  // namespace

const CliCommand kDiffCommand = {
    "diff",
    "diff GAMEDIR [OTHER]",
    "list what changed against the \".original\" backups or another game directory",
    "Reads the game directory's data files and compares them with their one-time \".original\"\n"
    "backups (the files as they were before Torqlet first saved them), or with the data files\n"
    "of the game directory OTHER, changing nothing. One line a change, vehicle by vehicle in\n"
    "file order:\n"
    "\n"
    "  NAME COLUMN OLD -> NEW         a value changed (columns named as by 'torqlet-cli export')\n"
    "  NAME added, NAME removed       a vehicle\n"
    "  NAME boat line added           likewise a bike or flying line, a definition, a colour set\n"
    "\n"
    "Then the lines that belong to no vehicle of the handling file: special lines without their\n"
    "vehicle, definitions that name no vehicle, colour sets no vehicle's definition names:\n"
    "\n"
    "  boat line NAME boat.ThrustY OLD -> NEW, definition NAME added, colour set NAME removed\n"
    "\n"
    "Values are compared as the files write them (fMass with one decimal, other handling\n"
    "numbers with two, ...), so a value that moved only below the written precision is no\n"
    "difference. Vehicles are matched by name, case mattering.\n"
    "\n"
    "Exit status: 0 when nothing differs; 1 when something does; 2 on a usage error, a missing\n"
    "game directory, a game directory without any of the three files, a file that exists but\n"
    "cannot be read, or a data file without its backup.\n",
    RunDiff,
};

}  // namespace torqlet
