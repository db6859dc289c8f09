#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "base/platform_files.h"

namespace torqlet {

bool CopyFileIfNew(const std::string& source, const std::string& backup) {
    std::error_code error;
    return std::filesystem::copy_file(source, backup, std::filesystem::copy_options::none, error);
}

bool ClearFileAttributes(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return false;
    }
    return chmod(path.c_str(), status.st_mode | S_IWUSR) == 0;
}

std::string SaveTargetOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    return error ? path : resolved.string();
}

bool ReplaceFileWith(const std::string& replacement, const std::string& target) {
    // A new file gets the default mode; a private 0600 file must not become readable by all.
    struct stat status {};
    if (stat(target.c_str(), &status) == 0 &&
        chmod(replacement.c_str(), status.st_mode & 07777) != 0) {
        return false;
    }
    return std::rename(replacement.c_str(), target.c_str()) == 0;
}

bool FileExists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

}  // namespace torqlet
