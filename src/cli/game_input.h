#pragma once

#include <iosfwd>
#include <string>

#include "game/game_session.h"

namespace torqlet {

// Reads a game directory for a command that needs all three files as the editor holds them
// (export, import, set, diff), touching nothing on disk. Writes the error and returns its exit code
// when there is no such directory, none of the files, or a file that exists but cannot be read;
// otherwise returns kExitOk.
int ReadWholeGame(const char* command, const std::string& gameDir, GameSession& data,
                  std::ostream& err, FindingSink* findings = nullptr);

}  // namespace torqlet
