#include <windows.h>

#include "base/platform_files.h"

namespace torqlet {

bool CopyFileIfNew(const std::string& source, const std::string& backup) {
    return CopyFileA(source.c_str(), backup.c_str(), TRUE) != 0;
}

bool ClearFileAttributes(const std::string& path) {
    return SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL) != 0;
}

std::string SaveTargetOf(const std::string& path) {
    return path;
}

bool ReplaceFileWith(const std::string& replacement, const std::string& target) {
    return MoveFileExA(replacement.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace torqlet
