/*
 * Builds the game files' paths from the game directory, backs each data file up once and makes it
 * replaceable. JoinPath turns every run of '/' or '\\' into one '\\', and NativePath turns that
 * into the host's separator. PrepareGameFiles runs the three files through PrepareDataFile and
 * keeps the backup path only for the handling file.
 */
#include "app/paths.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "base/platform_files.h"

namespace torqlet {
namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

struct DataFile {
    const char* relativePath;
    const char* relativeBackup;
};
constexpr DataFile kHandlingFile{"\\data\\handling.cfg", "\\data\\handling.cfg.original"};
constexpr DataFile kDefinitionFile{"\\data\\default.ide", "\\data\\default.ide.original"};
constexpr DataFile kColourFile{"\\data\\carcols.dat", "\\data\\carcols.dat.original"};

// Backs the file up once and makes it replaceable; returns its native path and its backup's.
std::pair<std::string, std::string> PrepareDataFile(std::string_view gameDir,
                                                    const DataFile& file) {
    std::string path = NativePath(JoinPath({gameDir, file.relativePath}));
    std::string backup = NativePath(JoinPath({gameDir, file.relativeBackup}));
    // The results do not matter: a missing file simply gets no backup, and an existing backup is
    // never overwritten.
    CopyFileIfNew(path, backup);
    ClearFileAttributes(path);
    return {std::move(path), std::move(backup)};
}

}  // namespace

std::string JoinPath(std::initializer_list<std::string_view> inputs) {
    std::string joined;
    for (std::string_view input : inputs) {
        // For example, {"C:\\Game\\", "\\data\\x"} gives "C:\\Game\\data\\x": the separator run
        // ending the first part and the one starting the second collapse into one '\\'.
        for (std::size_t i = 0; i < input.size();) {
            if (!IsSeparator(input[i])) {
                joined += input[i++];
                continue;
            }
            while (i < input.size() && IsSeparator(input[i])) {
                ++i;
            }
            // On empty output a leading separator run still becomes one '\\', so "\\\\x" gives
            // "\\x".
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
    // Off Windows, the joined '\\' become '/', so the same relative paths name files on the host.
    std::replace(path.begin(), path.end(), '\\', '/');
#endif
    return path;
}

KeptPaths PrepareGameFiles(std::string_view gameDir) {
    KeptPaths paths;
    std::tie(paths.HandlingFile, paths.HandlingBackup) = PrepareDataFile(gameDir, kHandlingFile);
    // Only the handling backup is read later (ReadGameFiles), so the other backups' paths are
    // dropped once made.
    paths.DefinitionFile = PrepareDataFile(gameDir, kDefinitionFile).first;
    paths.ColourFile = PrepareDataFile(gameDir, kColourFile).first;
    return paths;
}

}  // namespace torqlet
