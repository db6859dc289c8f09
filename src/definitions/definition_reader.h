#pragma once

#include <string>
#include <string_view>

#include "base/file_io.h"
#include "base/findings.h"
#include "definitions/vehicle_def.h"
#include "handling/handling_record.h"
#include "handling/vehicle_index.h"

namespace torqlet {

// Reads the vehicle definition file: vehicle lines of the cars section and object lines of the
// objs section become records, every other line is kept as text, and each VehicleDef is linked to
// the first vehicle of `vehicles` whose Identifier equals its HandlingId. Appends; never clears.
FileState ReadVehicleDefinitions(const std::string& path, DefinitionLists& lists,
                                 VehicleList& vehicles, FindingSink* sink = nullptr);
void ReadDefinitionText(std::string_view bytes, DefinitionLists& lists, VehicleList& vehicles,
                        const FileFindings& findings = {});
// The same, linking by an index of the vehicles that the caller already has.
void ReadDefinitionText(std::string_view bytes, DefinitionLists& lists,
                        const VehicleIndex& vehicles, const FileFindings& findings = {});

}  // namespace torqlet
