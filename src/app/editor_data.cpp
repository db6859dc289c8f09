/*
 * Loads the three game files and the handling backup into one EditorData, and writes the three
 * files back. LoadGameData first fixes the kept paths with PrepareGameFiles. ReadGameFiles then
 * fills each model and records each file's state, which SaveGameData hands back to the writers.
 */
#include "app/editor_data.h"

#include "colours/colour_reader.h"
#include "colours/colour_writer.h"
#include "definitions/definition_reader.h"
#include "definitions/definition_writer.h"
#include "handling/handling_reader.h"
#include "handling/handling_writer.h"

namespace torqlet {

void LoadGameData(EditorData& data, std::string_view gameDir, LoadReports* reports) {
    data.paths = PrepareGameFiles(gameDir);
    ReadGameFiles(data, reports);
}

void ReadGameFiles(EditorData& data, LoadReports* reports) {
    // A null reports passes null to every reader, so none of them collects findings.
    data.colourFileState =
        ReadColourFile(data.paths.ColourFile, data.colours, reports ? &reports->colours : nullptr);
    data.handlingFileState = ReadHandlingFile(data.paths.HandlingFile, data.CurrentSet,
                                              reports ? &reports->handling : nullptr);
    data.handlingBackupState = ReadHandlingFile(data.paths.HandlingBackup, data.BackupSet,
                                                reports ? &reports->handlingBackup : nullptr);
    // Runs last because the definitions are linked against CurrentSet.HandlingList, which the
    // handling read above fills.
    data.definitionFileState = ReadVehicleDefinitions(data.paths.DefinitionFile, data.definitions,
                                                      data.CurrentSet.HandlingList,
                                                      reports ? &reports->definitions : nullptr);
}

std::vector<std::string> SaveGameData(const EditorData& data) {
    std::vector<std::string> failures;
    // A braced list evaluates its elements in order, so the writes run handling, definitions,
    // colours, and each runs even when an earlier one failed.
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
