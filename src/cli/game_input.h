#pragma once

#include <array>
#include <iosfwd>
#include <string>

#include "game/game_session.h"

namespace torqlet {

// The three data files a save writes, with how their reading fared, in the order of the save.
struct DataFileRead {
    const std::string* path;
    FileState state;
};
std::array<DataFileRead, 3> DataFilesOf(const GameSession& data);

// Writes "torqlet-cli: COMMAND: cannot read PATH: REASON" for each data file that exists but could
// not be read; true if there was any.
bool ReportUnreadableFiles(const char* command, const GameSession& data, std::ostream& err);

// Reads a game directory for a command that needs all three files as the editor holds them
// (export, import, set, diff), touching nothing on disk. Writes the error and returns its exit code
// when there is no such directory, none of the files, or a file that exists but cannot be read;
// otherwise returns kExitOk.
int ReadWholeGame(const char* command, const std::string& gameDir, GameSession& data,
                  std::ostream& err, FindingSink* findings = nullptr);

}  // namespace torqlet
