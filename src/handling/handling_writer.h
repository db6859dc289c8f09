#pragma once

#include <string>

#include "base/file_io.h"
#include "handling/handling_record.h"

namespace torqlet {

// The whole handling file as the editor writes it: fixed comment blocks, one car line for every
// vehicle, the boat, bike and flying lines, CR LF line ends.
std::string HandlingFileText(const ListSet& set);

// Writes HandlingFileText to the path atomically. A file that existed but could not be read at
// start-up is left alone. Messages: "Unable to open handling file for writing",
// "Unable to write handling file", "Handling file could not be read at start-up; it was not saved".
WriteResult WriteHandlingFile(const std::string& path, const ListSet& set,
                              FileState stateAtStartup);

}  // namespace torqlet
