#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace torqlet {

// How a data file fared when it was read at start-up. A file that exists but could not be read is
// never replaced by a save, so that nothing the reader missed is lost.
enum class FileState { Missing, Unreadable, Loaded };

// Reads the whole file as bytes.
FileState LoadFileBytes(const std::string& path, std::string& bytes);

// Result of writing a data file; message is the text to show the user on failure.
struct WriteResult {
    bool ok = true;
    std::string message;
};

enum class WriteFailure { None, CannotOpen, CannotWrite };

// Replaces the file with the given bytes without ever leaving it half written: the bytes go to a
// temporary file beside it, every write, the flush and the close are checked, and one rename puts
// it in place. On failure the old file stays exactly as it was and the temporary file is removed.
// CannotOpen: the target exists but cannot be opened for writing, or the temporary file cannot be
// created. CannotWrite: writing, closing or replacing failed.
WriteFailure WriteFileAtomically(const std::string& path, std::string_view bytes);

// The messages a data file's save gives the user.
struct DataFileMessages {
    const char* cannotOpen;        // "Unable to open handling file for writing"
    const char* cannotWrite;       // "Unable to write handling file"
    const char* notReadAtStartup;  // the file existed at start-up but could not be read
};

// Saves a data file: a file that existed but could not be read at start-up is left alone (its
// contents were never loaded, so writing would lose them); otherwise the text that makeText
// gives replaces it atomically.
WriteResult WriteDataFile(const std::string& path, FileState stateAtStartup,
                          const DataFileMessages& messages,
                          const std::function<std::string()>& makeText);

// For tests: makes the next write of WriteFileAtomically fail after its file was opened.
void InjectWriteFailureForTesting(bool fail);

}  // namespace torqlet
