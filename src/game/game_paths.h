#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace torqlet {

// Joins the inputs, writing every run of "/" and "\" as one "\" (or as nothing right after a
// written "\"), so separators at the joints collapse too. JoinPath({}) is the empty text.
std::string JoinPath(std::initializer_list<std::string_view> inputs);

// A joined path in the form the platform's file functions take: unchanged on Windows, every "\"
// turned into "/" elsewhere.
std::string NativePath(std::string_view joinedPath);

// True if the game directory names an existing folder.
bool IsGameDirectory(std::string_view gameDir);

// The four paths kept from start-up to the end of the run.
struct KeptPaths {
    std::string HandlingFile;
    std::string HandlingBackup;
    std::string DefinitionFile;
    std::string ColourFile;
};

// The one-time backup of a data file: the file's path with ".original" added.
std::string BackupPathOf(const std::string& dataFile);

// The data file paths under the game directory, native; nothing on disk is touched.
KeptPaths GameFilePaths(std::string_view gameDir);

// The data files' names in messages: "Unable to write handling file".
inline constexpr std::string_view kHandlingFileName = "handling file";
inline constexpr std::string_view kDefinitionFileName = "vehicle definition file";
inline constexpr std::string_view kColourFileName = "colour file";

// Builds the data file paths under the game directory, makes each file's one-time ".original"
// backup if it has none yet (MakeBackupIfNew), and clears each data file's attributes so that a
// save can replace it. A missing data file gets no backup. Returns the kept paths, native; a
// backup that could not be made is told in backupFailures ("Unable to make backup of handling
// file"), and the next start tries again.
KeptPaths PrepareGameFiles(std::string_view gameDir,
                           std::vector<std::string>* backupFailures = nullptr);

}  // namespace torqlet
