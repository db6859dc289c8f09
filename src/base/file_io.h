#pragma once

#include <string>
#include <string_view>

#include "base/platform_files.h"

namespace torqlet {

// How a data file fared when it was read at start-up. A file that exists but could not be read is
// never replaced by a save, so that nothing the reader missed is lost. Only regular files are
// read: a FIFO, device, socket, folder, a dangling link or a link loop exists but cannot be read.
enum class FileState { Missing, Unreadable, Loaded };

// Reads the whole file as bytes: one open, one allocation of the file's size, never blocking.
FileState LoadFileBytes(const std::string& path, std::string& bytes);

enum class WriteFailure { None, CannotOpen, CannotWrite };

// A file's new bytes, written beside it but not yet in its place: the first half of a save, so
// that several files can be written completely before any of them is replaced.
class PendingWrite {
  public:
    // Writes the bytes to a new temporary file beside the file that a save of path replaces (a
    // symbolic link is written through). CannotOpen: that file is not a regular file (a FIFO, a
    // dangling link...), exists but cannot be opened for writing, or the temporary file cannot
    // be created. CannotWrite: writing, flushing or closing it failed. On failure nothing is left.
    WriteFailure Prepare(const std::string& path, std::string_view bytes);

    // Prepare in steps, for bytes that come in pieces: Open makes the temporary file (or fails
    // as Prepare would before writing), Write adds a piece, Finish flushes and closes it and
    // gives CannotWrite when any piece or the flush failed. A failed piece drops the file; the
    // pieces after it are not written.
    WriteFailure Open(const std::string& path);
    void Write(std::string_view bytes);
    WriteFailure Finish();

    // Puts the written file in place in one rename. On failure the old file stays exactly as it
    // was and the temporary file is removed.
    bool Commit();

    // Drops the written file; a PendingWrite that is never committed drops it too.
    void Discard() { temporary_.Remove(); }

  private:
    std::string target_;
    TemporaryFile temporary_;
    bool writeFailed_ = false;
};

// Replaces the file with the given bytes without ever leaving it half written: Prepare, then
// Commit. CannotWrite when the rename fails.
WriteFailure WriteFileAtomically(const std::string& path, std::string_view bytes);

// Copies source to backup unless something is at backup already, through a temporary file that
// gets the backup's name only once it is complete and on the disk: a partial backup never has the
// final name. Present: the backup exists afterwards, made now or before. NoSource: there is
// nothing at source, so there is nothing to back up. SourceUnreadable: source is there but
// cannot be read (a FIFO, a dangling link...), so there is nothing to copy. Failed: it could not
// be made (disk full, no permission); nothing is left at backup.
enum class BackupResult { Present, NoSource, SourceUnreadable, Failed };
BackupResult MakeBackupIfNew(const std::string& source, const std::string& backup);

}  // namespace torqlet
