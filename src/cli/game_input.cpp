/*
 * Reads a whole game directory for the commands that need all three data files, and reports what
 * stops them. ReadWholeGame checks the directory, reads the files, then refuses a directory with
 * none of the files before listing unreadable ones. Each of these failures ends with exit 2.
 */
#include "cli/game_input.h"

#include <ostream>

#include "cli/cli.h"
#include "cli/command_args.h"
#include "cli/system_errors.h"

namespace torqlet {

std::array<DataFileRead, 3> DataFilesOf(const GameSession& data) {
    // Handling, definitions, colours: the order a save writes them in.
    return {{{&data.paths.HandlingFile, data.handlingFileState},
             {&data.paths.DefinitionFile, data.definitionFileState},
             {&data.paths.ColourFile, data.colourFileState}}};
}

bool ReportUnreadableFiles(const char* command, const GameSession& data, std::ostream& err) {
    bool any = false;
    for (const DataFileRead& file : DataFilesOf(data)) {
        // Only Unreadable is reported here. A missing file is not an error at this point.
        if (file.state == FileState::Unreadable) {
            err << "torqlet-cli: " << command << ": cannot read " << *file.path
                << ReasonSuffix(*file.path) << "\n";
            any = true;
        }
    }
    return any;
}

int ReadWholeGame(const char* command, const std::string& gameDir, GameSession& data,
                  std::ostream& err, FindingSink* findings) {
    if (!IsGameDirectory(gameDir))
        return NoGameDirectory(command, gameDir, err);
    data.keepsContentOnDisk = false;  // nothing asks whether a file changed since
    ReadGameData(data, gameDir, findings);
    // A directory without any of the three files is refused before unreadable files are looked at.
    if (NoGameFilesFound(data))
        return NoGameFiles(command, gameDir, err);
    if (ReportUnreadableFiles(command, data, err))
        return kExitUsage;
    return kExitOk;
}

}  // namespace torqlet
