#include "game/game_session.h"

#include "colours/colour_reader.h"
#include "colours/colour_writer.h"
#include "definitions/definition_reader.h"
#include "definitions/definition_writer.h"
#include "handling/handling_reader.h"
#include "handling/handling_writer.h"

namespace torqlet {

void LoadGameData(GameSession& data, std::string_view gameDir, FindingSink* findings) {
    data.paths = PrepareGameFiles(gameDir);
    ReadGameFiles(data, findings);
}

void ReadGameData(GameSession& data, std::string_view gameDir, FindingSink* findings) {
    data.paths = GameFilePaths(gameDir);
    ReadGameFiles(data, findings);
}

void ReadGameFiles(GameSession& data, FindingSink* findings) {
    data.colourFileState = ReadColourFile(data.paths.ColourFile, data.colours, findings);
    data.handlingFileState = ReadHandlingFile(data.paths.HandlingFile, data.CurrentSet, findings);
    data.handlingBackupState =
        ReadHandlingFile(data.paths.HandlingBackup, data.BackupSet, findings);
    data.definitionFileState = ReadVehicleDefinitions(data.paths.DefinitionFile, data.definitions,
                                                      data.CurrentSet.HandlingList, findings);
}

std::vector<std::string> SaveGameData(const GameSession& data) {
    std::vector<std::string> failures;
    const WriteResult results[] = {
        WriteHandlingFile(data.paths.HandlingFile, data.CurrentSet, data.handlingFileState),
        WriteVehicleDefinitions(data.paths.DefinitionFile, data.definitions,
                                data.definitionFileState),
        WriteColourFile(data.paths.ColourFile, data.colours, data.colourFileState),
    };
    for (const WriteResult& result : results) {
        if (!result.ok)
            failures.push_back(result.message);
    }
    return failures;
}

}  // namespace torqlet
