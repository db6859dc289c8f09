#pragma once

#include <string>
#include <vector>

#include "base/findings.h"
#include "definitions/vehicle_def.h"
#include "handling/vehicle_index.h"

namespace torqlet {

// An accepted vehicle line and where it stood, for the checks after reading.
struct DefinitionAtLine {
    const VehicleDef* definition = nullptr;
    int lineNumber = 0;
    std::string line;
};

// Reports every definition whose HandlingId names no vehicle: the editor can never show it.
void CheckDefinitionLinks(const std::vector<DefinitionAtLine>& definitions,
                          const VehicleIndex& vehicles, const FileFindings& findings);

}  // namespace torqlet
