#include "definitions/definition_checks.h"

namespace torqlet {

void ReportUnlinkedDefinitions(const std::vector<DefinitionAtLine>& unlinked,
                               const FileFindings& findings) {
    for (const DefinitionAtLine& entry : unlinked) {
        const VehicleDef& definition = *entry.definition;
        findings.KeptNotEditable(entry.lineNumber,
                                 "definition " + definition.ModelName +
                                     " names handling identifier " + definition.HandlingId +
                                     ", which no vehicle has",
                                 entry.line);
    }
}

}  // namespace torqlet
