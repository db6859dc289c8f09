#include "cli/game_input.h"

#include <ostream>

#include "cli/cli.h"
#include "cli/command_args.h"
#include "cli/system_errors.h"

namespace torqlet {

int ReadWholeGame(const char* command, const std::string& gameDir, GameSession& data,
                  std::ostream& err, FindingSink* findings) {
    if (!IsGameDirectory(gameDir))
        return NoGameDirectory(command, gameDir, err);
    ReadGameData(data, gameDir, findings);
    if (NoGameFilesFound(data))
        return NoGameFiles(command, gameDir, err);
    const std::pair<const std::string&, FileState> files[] = {
        {data.paths.HandlingFile, data.handlingFileState},
        {data.paths.DefinitionFile, data.definitionFileState},
        {data.paths.ColourFile, data.colourFileState},
    };
    for (const auto& [path, state] : files) {
        if (state == FileState::Unreadable) {
            err << "torqlet-cli: " << command << ": cannot read " << path << ReasonSuffix(path)
                << "\n";
            return kExitUsage;
        }
    }
    return kExitOk;
}

}  // namespace torqlet
