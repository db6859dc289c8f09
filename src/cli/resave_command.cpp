#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "game/game_session.h"

namespace torqlet {
namespace {

// Loads the game directory as the editor's start-up does (backups included) and saves it as the
// editor's Save does, without edits.
int RunResave(const std::vector<std::string>& args, std::ostream& /*out*/, std::ostream& err) {
    if (!CheckOperands("resave", args, 1, 0, err))
        return kExitUsage;
    const std::string& gameDir = args[0];
    if (!IsGameDirectory(gameDir))
        return NoGameDirectory("resave", gameDir, err);

    GameSession data;
    LoadGameData(data, gameDir);
    const std::vector<std::string> failures = SaveGameData(data);
    for (const std::string& failure : failures) {
        err << failure << "\n";
    }
    return failures.empty() ? kExitOk : kExitFailed;
}

}  // namespace

const CliCommand kResaveCommand = {
    "resave",
    "resave GAMEDIR",
    "load the three data files and save them back as the editor does",
    "Loads data\\carcols.dat, data\\handling.cfg (and its backup) and data\\default.ide of the\n"
    "game directory exactly as the editor does at start-up, making each file's one-time\n"
    "\".original\" backup if it has none yet, then writes the handling file, the vehicle\n"
    "definitions and the colour file exactly as the editor's Save does, without any edit.\n"
    "\n"
    "Lines the editor cannot read are dropped by the save: run 'torqlet-cli check' first.\n"
    "\n"
    "Exit status: 0 when all three files were written; 1 when a file could not be written (one\n"
    "line per failure on standard error); 2 on a usage error or a missing game directory.\n",
    RunResave,
};

}  // namespace torqlet
