#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/paths.h"
#include "base/file_io.h"
#include "base/read_report.h"
#include "colours/colour_model.h"
#include "definitions/vehicle_def.h"
#include "handling/handling_record.h"

namespace torqlet {

// Everything the editor loads at start-up and saves: the files' models and how each file fared.
struct EditorData {
    KeptPaths paths;
    ColourData colours;
    ListSet CurrentSet;
    ListSet BackupSet;
    DefinitionLists definitions;
    HandlingRecord* CurrentRecord = nullptr;

    FileState colourFileState = FileState::Missing;
    FileState handlingFileState = FileState::Missing;
    FileState definitionFileState = FileState::Missing;
    FileState handlingBackupState = FileState::Missing;
};

// Optional findings of each reader, for torqlet-cli check.
struct LoadReports {
    ReadReport colours;
    ReadReport handling;
    ReadReport handlingBackup;
    ReadReport definitions;
};

// Start-up after the game directory is known: backups and kept paths, then ReadGameFiles.
void LoadGameData(EditorData& data, std::string_view gameDir, LoadReports* reports = nullptr);

// Reads the files of data.paths in the editor's order: the colour file, the handling file and
// its backup, then the vehicle definitions, which link to the handling records by name.
void ReadGameFiles(EditorData& data, LoadReports* reports = nullptr);

// Save: the handling file, the vehicle definitions and the colour file, in this order, each
// whatever happened to the one before. Returns the failures' messages, in that order.
std::vector<std::string> SaveGameData(const EditorData& data);

}  // namespace torqlet
