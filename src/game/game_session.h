#pragma once

#include <cstddef>
#include <cstdint>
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

// What a data file held when it was last read or written, to tell whether another program (a
// second editor, a text editor, a mod installer) has changed it since: its content, not its time
// stamp, which a copy may keep and a coarse clock may miss.
struct KnownContent {
    bool present = false;  // false: there was no file
    std::size_t size = 0;
    std::uint64_t digest = 0;

    bool operator==(const KnownContent&) const = default;
};
KnownContent ContentOf(std::string_view bytes);

// True when the file no longer holds the known content. A file that cannot be read now (locked by
// another program) is not known to have changed; a save tells if it cannot write it.
bool ChangedOnDisk(const std::string& path, const KnownContent& known);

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

    // Whether reading and saving keep what each file held, for FilesChangedOnDisk. A command that
    // never asks it (torqlet-cli reads, or saves right after reading) spares the digests of every
    // byte read and written; the three fields below then stay as they are.
    bool keepsContentOnDisk = true;
    // What each data file held when it was read or last saved.
    KnownContent handlingOnDisk;
    KnownContent definitionsOnDisk;
    KnownContent coloursOnDisk;

    // The backups that start-up could not make ("Unable to make backup of handling file").
    std::vector<std::string> backupFailures;
};

// One flag per data file, in the order a save writes them.
struct DataFileFlags {
    bool handling = false;
    bool definitions = false;
    bool colours = false;

    bool Any() const { return handling || definitions || colours; }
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

// The data files that a save would write and that no longer hold what was read or last saved.
DataFileFlags FilesChangedOnDisk(const GameSession& data);

// Save: the handling file, the vehicle definitions and the colour file, but not those in `keep`
// (they stay as they are on disk). Every file is written to its temporary file first; only when
// all of them are complete are they put in place, one rename after the other, so that a failure
// or a kill before the renames leaves all old files. Returns the failures' messages, in order;
// the files saved now count as known on disk.
std::vector<std::string> SaveGameData(GameSession& data, DataFileFlags keep = {});

}  // namespace torqlet
