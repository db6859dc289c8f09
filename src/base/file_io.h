#pragma once

#include <string>
#include <string_view>

namespace torqlet {

// How a data file fared when it was read at start-up. A file that exists but could not be read is
// never replaced by a save, so that nothing the reader missed is lost.
enum class FileState { Missing, Unreadable, Loaded };

// Reads the whole file as bytes.
FileState LoadFileBytes(const std::string& path, std::string& bytes);

enum class WriteFailure { None, CannotOpen, CannotWrite };

// Replaces the file with the given bytes without ever leaving it half written: the bytes go to a
// temporary file beside it, every write, the flush and the close are checked, and one rename puts
// it in place. On failure the old file stays exactly as it was and the temporary file is removed.
// CannotOpen: the target exists but cannot be opened for writing, or the temporary file cannot be
// created. CannotWrite: writing, closing or replacing failed.
WriteFailure WriteFileAtomically(const std::string& path, std::string_view bytes);

// For tests: makes the next write of WriteFileAtomically fail after its file was opened.
void InjectWriteFailureForTesting(bool fail);

}  // namespace torqlet
