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

bool ReplaceFileWith(const std::string& replacement, const std::string& target) {
    return std::rename(replacement.c_str(), target.c_str()) == 0;
}

bool FileExists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

}  // namespace torqlet
