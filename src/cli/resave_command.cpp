#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/finding_output.h"
#include "game/game_session.h"
#include "game/unreadable_lines.h"

namespace torqlet {
namespace {

constexpr const char* kForceOption = "--force";

// Takes --force out of the arguments; true if it was there.
bool TakeForceOption(std::vector<std::string>& args) {
    const auto end = std::remove(args.begin(), args.end(), kForceOption);
    const bool force = end != args.end();
    args.erase(end, args.end());
    return force;
}

// The lines the save would remove, listed as check lists them, and that nothing was written.
int RefuseToRemoveLines(const std::vector<Finding>& removed, std::ostream& err) {
    const std::size_t lines = CountLines(removed);
    err << "torqlet-cli resave: saving would remove " << lines << (lines == 1 ? " line" : " lines")
        << " that Torqlet cannot read; no data file was written\n";
    for (const Finding& finding : removed) {
        PrintFinding(finding, err);
    }
    err << "Run 'torqlet-cli resave --force GAMEDIR' to save anyway.\n";
    return kExitFailed;
}

// Loads the game directory as the editor's start-up does (backups included) and saves it as the
// editor's Save does, without edits. A save that would remove lines is refused unless forced, as
// the editor asks before it.
int RunResave(const std::vector<std::string>& arguments, std::ostream& /*out*/, std::ostream& err) {
    std::vector<std::string> args = arguments;
    const bool force = TakeForceOption(args);
    if (!CheckOperands("resave", args, 1, 0, err))
        return kExitUsage;
    const std::string& gameDir = args[0];
    if (!IsGameDirectory(gameDir))
        return NoGameDirectory("resave", gameDir, err);

    GameSession data;
    FindingList findings;
    // What is written never depends on the handling backup: only Revert uses it.
    LoadGameData(data, gameDir, &findings, HandlingBackup::NotRead);
    if (NoGameFilesFound(data))
        return NoGameFiles("resave", gameDir, err);
    const std::vector<Finding> removed = LinesSaveRemoves(findings.findings, data.paths);
    if (!removed.empty() && !force)
        return RefuseToRemoveLines(removed, err);
    const std::vector<std::string> failures = SaveGameData(data);
    for (const std::string& failure : failures) {
        err << failure << "\n";
    }
    return failures.empty() ? kExitOk : kExitFailed;
}

}  // namespace

const CliCommand kResaveCommand = {
    "resave",
    "resave [--force] GAMEDIR",
    "load the three data files and save them back as the editor does",
    "Loads data\\carcols.dat, data\\handling.cfg (and its backup) and data\\default.ide of the\n"
    "game directory exactly as the editor does at start-up, making each file's one-time\n"
    "\".original\" backup if it has none yet, then writes the handling file, the vehicle\n"
    "definitions and the colour file exactly as the editor's Save does, without any edit.\n"
    "\n"
    "Lines the editor cannot read would be removed by the save. When there are any, resave\n"
    "lists them on standard error ('FILE:LINE: removed: REASON', then the line) and writes no\n"
    "data file; the backups are still made. With --force it saves anyway and the lines are\n"
    "gone from the data files (the backups keep them). 'torqlet-cli check' lists them too.\n"
    "\n"
    "Exit status: 0 when all three files were written; 1 when a file could not be written (one\n"
    "line per failure on standard error) or when the save would remove lines and --force was\n"
    "not given; 2 on a usage error, a missing game directory, or a game directory without any\n"
    "of the three files.\n",
    RunResave,
};

}  // namespace torqlet
