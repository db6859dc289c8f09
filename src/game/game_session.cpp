#include "game/game_session.h"

#include "colours/colour_reader.h"
#include "definitions/definition_reader.h"
#include "handling/handling_reader.h"

namespace torqlet {

bool NoGameFilesFound(const GameSession& data) {
    return data.handlingFileState == FileState::Missing &&
           data.definitionFileState == FileState::Missing &&
           data.colourFileState == FileState::Missing;
}

void LoadGameData(GameSession& data, std::string_view gameDir, FindingSink* findings,
                  HandlingBackup backup) {
    data.paths = PrepareGameFiles(gameDir);
    ReadGameFiles(data, findings, backup);
}

void ReadGameData(GameSession& data, std::string_view gameDir, FindingSink* findings) {
    data.paths = GameFilePaths(gameDir);
    ReadGameFiles(data, findings);
}

void ReadGameFiles(GameSession& data, FindingSink* findings, HandlingBackup backup) {
    data.colourFileState = ReadColourFile(data.paths.ColourFile, data.colours, findings);
    data.handlingFileState = ReadHandlingFile(data.paths.HandlingFile, data.CurrentSet, findings);
    if (backup == HandlingBackup::Read) {
        data.handlingBackupState =
            ReadHandlingFile(data.paths.HandlingBackup, data.BackupSet, findings);
    }
    data.definitionFileState = ReadVehicleDefinitions(data.paths.DefinitionFile, data.definitions,
                                                      data.CurrentSet.HandlingList, findings);
}

}  // namespace torqlet
