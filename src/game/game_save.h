#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/file_io.h"

namespace torqlet {

// Result of saving a data file; message is the text to show the user on failure.
struct WriteResult {
    bool ok = true;
    std::string message;
};

// One data file as a save writes it: where it goes, how its reading fared at start-up, the text
// its writer builds, and its name in the messages ("handling file").
struct DataFileSave {
    const std::string& path;
    FileState stateAtStartup;
    std::function<std::string()> text;  // built only when the file is written
    std::string_view name;
};

// Saves one data file. A file that existed but could not be read at start-up is left alone: its
// contents were never loaded, so writing would lose them. Otherwise the text replaces the file
// atomically (WriteFileAtomically). On failure the message names the file: "Unable to open
// handling file for writing", "Unable to write handling file", "Handling file could not be read
// at start-up; it was not saved".
WriteResult SaveDataFile(const DataFileSave& file);

// After the failures of a save in which some files could not be written: the others, although
// complete, were not put in place either.
inline constexpr const char* kNothingSavedMessage =
    "No game file was changed: the three files are saved together or not at all.";

}  // namespace torqlet
