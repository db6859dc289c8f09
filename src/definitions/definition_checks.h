#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/findings.h"
#include "definitions/vehicle_def.h"

namespace torqlet {

// An accepted vehicle line and where it stood, for the findings after reading; the line is a view
// of the text being read, which outlives them.
struct DefinitionAtLine {
    const VehicleDef* definition = nullptr;
    int lineNumber = 0;
    std::string_view line;
};

// Reports the definitions whose HandlingId named no vehicle when they were read: the editor can
// never show them.
void ReportUnlinkedDefinitions(const std::vector<DefinitionAtLine>& unlinked,
                               const FileFindings& findings);

}  // namespace torqlet
