#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/findings.h"
#include "definitions/vehicle_def.h"
#include "handling/vehicle_index.h"

namespace torqlet {

// An accepted vehicle line and where it stood, for the checks after reading; the line is a view
// of the text being read, which outlives the checks.
struct DefinitionAtLine {
    const VehicleDef* definition = nullptr;
    int lineNumber = 0;
    std::string_view line;
};

// Reports every definition whose HandlingId names no vehicle: the editor can never show it.
void CheckDefinitionLinks(const std::vector<DefinitionAtLine>& definitions,
                          const VehicleIndex& vehicles, const FileFindings& findings);

}  // namespace torqlet
