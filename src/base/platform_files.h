#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torqlet {

// The few file operations that differ between Windows and POSIX. Paths are native.

// What stands at a path, looked at without reading it and without blocking.
enum class PathKind {
    Missing,      // nothing at all, not even a link
    RegularFile,  // a plain file, or a link that ends in one
    Other,        // a folder, FIFO, device, socket, a dangling link or a link loop
};
PathKind KindOf(const std::string& path);

// Reads a regular file whole: opened once, refused unless it is a regular file (so that a FIFO or
// a device never blocks), read into one allocation of its size. Missing when there is nothing at
// the path (a dangling link is something); Unreadable when something is there but cannot be read.
enum class ReadResult { Missing, Unreadable, Read };
ReadResult ReadRegularFile(const std::string& path, std::string& bytes);

// Clears the file's attributes so that a save can replace it: FILE_ATTRIBUTE_NORMAL on Windows,
// owner-writable on POSIX. False if the file is missing or the change failed.
bool ClearFileAttributes(const std::string& path);

// The file that a save of path must replace: a symbolic link is followed, so that the save updates
// the file it points to and the link stays a link; otherwise path itself. Empty when path is a
// link that leads nowhere (dangling, or a loop): there is nothing a save could safely replace.
std::string SaveTargetOf(const std::string& path);

// True if the existing file can be opened for writing in place: not read-only for this user, not
// locked by another program. On failure errno tells why, on Windows as on POSIX.
bool CanWriteInPlace(const std::string& path);

// A new file beside another, created exclusively under a name no other file has (never following
// a link, never truncating anything), written, flushed to the disk, then put in place; removed on
// every failure and when dropped before it was put in place.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&& other) noexcept;

    // Creates "<beside>.torqlet-<process id>-<n>" in beside's folder, n the first number whose
    // name is free. On failure errno tells why, on Windows as on POSIX.
    bool Create(const std::string& beside);
    // Writes all the bytes, or fails.
    bool Write(std::string_view bytes);
    // Gives the file the permission bits, owner and group of `like` when it exists (a new file
    // keeps the defaults), flushes it to the disk and closes it.
    bool Finish(const std::string& like);
    // Puts the finished file in place of target, replacing it. False leaves target as it was.
    bool Replace(const std::string& target);
    // Puts the finished file at target only if nothing is there yet; never replaces anything.
    bool PlaceIfNew(const std::string& target);
    // Removes the file if it is still there.
    void Remove();

    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::intptr_t handle_ = -1;
};

}  // namespace torqlet
