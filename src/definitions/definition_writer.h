#pragma once

#include <string>

#include "base/file_io.h"
#include "definitions/vehicle_def.h"

namespace torqlet {

// The whole definition file as the editor writes it: kept lines unchanged, vehicle and object
// lines written anew from their records, CR LF line ends.
std::string DefinitionFileText(const DefinitionLists& lists);

// Writes DefinitionFileText atomically. A file that existed but could not be read at start-up is
// left alone. Messages: "Unable to open vehicle definition file for writing",
// "Unable to write vehicle definition file",
// "Vehicle definition file could not be read at start-up; it was not saved".
WriteResult WriteVehicleDefinitions(const std::string& path, const DefinitionLists& lists,
                                    FileState stateAtStartup);

}  // namespace torqlet
