#pragma once

#include <string>

namespace torqlet {

// The few file operations that differ between Windows and POSIX. Paths are native.

// Copies source to backup unless backup already exists; true if a copy was made.
bool CopyFileIfNew(const std::string& source, const std::string& backup);

// Clears the file's attributes so that a save can replace it: FILE_ATTRIBUTE_NORMAL on Windows,
// owner-writable on POSIX. False if the file is missing or the change failed.
bool ClearFileAttributes(const std::string& path);

// The file that a save of path must replace. On POSIX a symbolic link is followed, so that the
// save updates the file it points to and the link stays a link; otherwise path itself.
std::string SaveTargetOf(const std::string& path);

// Puts replacement in the place of target in one step, replacing target if it exists. On POSIX
// the replacement first takes the permission bits of the target it replaces.
bool ReplaceFileWith(const std::string& replacement, const std::string& target);

bool FileExists(const std::string& path);

}  // namespace torqlet
