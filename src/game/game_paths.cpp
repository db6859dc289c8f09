#include "game/game_paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/file_io.h"
#include "base/platform_files.h"

namespace torqlet {
namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

constexpr const char* kHandlingFile = "\\data\\handling.cfg";
constexpr const char* kHandlingBackup = "\\data\\handling.cfg.original";
constexpr const char* kDefinitionFile = "\\data\\default.ide";
constexpr const char* kColourFile = "\\data\\carcols.dat";
constexpr const char* kBackupSuffix = ".original";

// Backs the file up once and makes it replaceable. A missing file simply gets no backup, and an
// existing backup is never overwritten. False when a backup was due but could not be made; a file
// that cannot be read is not backed up either, but it is never saved, and a save says so.
bool PrepareDataFile(const std::string& path) {
    const BackupResult backup = MakeBackupIfNew(path, BackupPathOf(path));
    ClearFileAttributes(path);
    return backup != BackupResult::Failed;
}

}  // namespace

std::string JoinPath(std::initializer_list<std::string_view> inputs) {
    std::string joined;
    for (std::string_view input : inputs) {
        for (std::size_t i = 0; i < input.size();) {
            if (!IsSeparator(input[i])) {
                joined += input[i++];
                continue;
            }
            while (i < input.size() && IsSeparator(input[i])) {
                ++i;
            }
            if (joined.empty() || joined.back() != '\\') {
                joined += '\\';
            }
        }
    }
    return joined;
}

std::string NativePath(std::string_view joinedPath) {
    std::string path(joinedPath);
#ifndef _WIN32
    std::replace(path.begin(), path.end(), '\\', '/');
#endif
    return path;
}

std::string BackupPathOf(const std::string& dataFile) {
    return dataFile + kBackupSuffix;
}

bool IsGameDirectory(std::string_view gameDir) {
    if (gameDir.empty())
        return false;
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(NativePath(gameDir)), error);
}

KeptPaths GameFilePaths(std::string_view gameDir) {
    KeptPaths paths;
    paths.HandlingFile = NativePath(JoinPath({gameDir, kHandlingFile}));
    paths.HandlingBackup = NativePath(JoinPath({gameDir, kHandlingBackup}));
    paths.DefinitionFile = NativePath(JoinPath({gameDir, kDefinitionFile}));
    paths.ColourFile = NativePath(JoinPath({gameDir, kColourFile}));
    return paths;
}

KeptPaths PrepareGameFiles(std::string_view gameDir, std::vector<std::string>* backupFailures) {
    KeptPaths paths = GameFilePaths(gameDir);
    const std::pair<const std::string*, std::string_view> files[] = {
        {&paths.HandlingFile, kHandlingFileName},
        {&paths.DefinitionFile, kDefinitionFileName},
        {&paths.ColourFile, kColourFileName},
    };
    for (const auto& [path, name] : files) {
        if (!PrepareDataFile(*path) && backupFailures)
            backupFailures->push_back("Unable to make backup of " + std::string(name));
    }
    return paths;
}

}  // namespace torqlet
