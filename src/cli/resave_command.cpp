#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/table_apply.h"
#include "game/game_session.h"
#include "game/unreadable_lines.h"

namespace torqlet {
namespace {

// Loads the game directory as the editor's start-up does (backups included) and saves it as the
// editor's Save does, without edits. A save that would remove lines is refused unless forced, as
// the editor asks before it.
int RunResave(const std::vector<std::string>& arguments, std::ostream& /*out*/, std::ostream& err) {
    std::vector<std::string> args = arguments;
    const bool force = TakeFlag(args, "--force");
    if (!CheckOperands("resave", args, 1, 0, err))
        return kExitUsage;
    const std::string& gameDir = args[0];
    if (!IsGameDirectory(gameDir))
        return NoGameDirectory("resave", gameDir, err);

    GameSession data;
    data.keepsContentOnDisk = false;  // nothing asks whether a file changed since
    // Only the lines a save would remove can stop it.
    FindingList findings(LinesTold::RemovedOnly);
    // What is written never depends on the handling backup: only Revert uses it.
    LoadGameData(data, gameDir, &findings, HandlingBackup::NotRead);
    if (NoGameFilesFound(data))
        return NoGameFiles("resave", gameDir, err);
    for (const std::string& failure : data.backupFailures) {
        err << "torqlet-cli: " << failure << "\n";
    }
    // Without its backup a save would replace the only copy of the file as it first was.
    if (!data.backupFailures.empty() && !force) {
        err << "torqlet-cli: resave: no data file was written; the next run tries the backups "
               "again. Run 'torqlet-cli resave --force GAMEDIR' to save anyway.\n";
        return kExitFailed;
    }
    const std::vector<Finding> removed = LinesSaveRemoves(findings.findings, data.paths);
    if (!removed.empty() && !force)
        return RefuseToRemoveLines("resave", removed, err);
    return SaveGameReportingFailures(data, err) ? kExitOk : kExitFailed;
}

}  // namespace

const CliCommand kResaveCommand = {
    "resave",
    "resave [--force] GAMEDIR",
    "load the three data files and save them back as the editor does",
    "Loads data\\carcols.dat, data\\handling.cfg (and its backup) and data\\default.ide of the\n"
    "game directory exactly as the editor does at start-up, making each file's one-time\n"
    "\".original\" backup if it has none yet (a backup that cannot be made is told, and no\n"
    "data file is written unless --force is given), then writes the handling file, the vehicle\n"
    "definitions and the colour file exactly as the editor's Save does, without any edit.\n"
    "\n"
    "Lines the editor cannot read would be removed by the save. When there are any, resave\n"
    "lists them on standard error ('FILE:LINE: removed: REASON', then the line) and writes no\n"
    "data file; the backups are still made. With --force it saves anyway and the lines are\n"
    "gone from the data files (the backups keep them). 'torqlet-cli check' lists them too.\n"
    "\n"
    "Exit status: 0 when all three files were written; 1 when a file could not be written (one\n"
    "line per failure on standard error) or when the save would remove lines or a backup could\n"
    "not be made and --force was not given; 2 on a usage error, a missing game directory, or a\n"
    "game directory without any of the three files.\n",
    RunResave,
};

}  // namespace torqlet
