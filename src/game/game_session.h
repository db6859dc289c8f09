#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "base/findings.h"
#include "colours/colour_model.h"
#include "definitions/vehicle_def.h"
#include "game/game_paths.h"
#include "handling/handling_record.h"

namespace torqlet {

// One game directory as the editor and torqlet-cli hold it from start-up to the end of the run:
// the kept paths, the files' models and how each file fared when it was read.
struct GameSession {
    KeptPaths paths;
    ColourData colours;
    ListSet CurrentSet;
    ListSet BackupSet;
    DefinitionLists definitions;

    FileState colourFileState = FileState::Missing;
    FileState handlingFileState = FileState::Missing;
    FileState definitionFileState = FileState::Missing;
    FileState handlingBackupState = FileState::Missing;
};

// Whether a load reads the handling backup. Only Revert uses it, so a save that follows at once
// (torqlet-cli resave) has no need of it; its state then stays Missing.
enum class HandlingBackup { Read, NotRead };

// True when none of the three data files was found: most likely the wrong game directory.
bool NoGameFilesFound(const GameSession& data);

// Start-up after the game directory is known: backups and kept paths, then ReadGameFiles.
void LoadGameData(GameSession& data, std::string_view gameDir, FindingSink* findings = nullptr,
                  HandlingBackup backup = HandlingBackup::Read);

// The same as LoadGameData but touching nothing on disk: no backups, no attribute changes, so that
// torqlet-cli can check and show a directory without changing it.
void ReadGameData(GameSession& data, std::string_view gameDir, FindingSink* findings = nullptr);

// Reads the files of data.paths in the editor's order: the colour file, the handling file and
// its backup, then the vehicle definitions, which link to the handling records by name. Every
// reader tells the sink, when one is given, what it found.
void ReadGameFiles(GameSession& data, FindingSink* findings = nullptr,
                   HandlingBackup backup = HandlingBackup::Read);

// Save: the handling file, the vehicle definitions and the colour file, in this order, each
// whatever happened to the one before (SaveDataFile). Returns the failures' messages, in order.
std::vector<std::string> SaveGameData(const GameSession& data);

}  // namespace torqlet
