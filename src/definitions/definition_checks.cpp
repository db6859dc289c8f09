#include "definitions/definition_checks.h"

namespace torqlet {

void CheckDefinitionLinks(const std::vector<DefinitionAtLine>& definitions,
                          const VehicleIndex& vehicles, const FileFindings& findings) {
    for (const DefinitionAtLine& entry : definitions) {
        const VehicleDef& definition = *entry.definition;
        if (vehicles.Find(definition.HandlingId.c_str())) {
            continue;
        }
        findings.KeptNotEditable(entry.lineNumber,
                                 "definition " + definition.ModelName +
                                     " names handling identifier " + definition.HandlingId +
                                     ", which no vehicle has",
                                 entry.line);
    }
}

}  // namespace torqlet
