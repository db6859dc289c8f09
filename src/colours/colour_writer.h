#pragma once

#include <string>

#include "base/file_io.h"
#include "colours/colour_model.h"

namespace torqlet {

// The whole colour file as the editor writes it: one "col" section, one "car" section.
std::string ColourFileText(const ColourData& data);

// Writes ColourFileText atomically. A file that existed but could not be read at start-up is
// left alone. Messages: "Unable to open colour file for writing", "Unable to write colour file",
// "Colour file could not be read at start-up; it was not saved".
WriteResult WriteColourFile(const std::string& path, const ColourData& data,
                            FileState stateAtStartup);

}  // namespace torqlet
