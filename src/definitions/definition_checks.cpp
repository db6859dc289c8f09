/*
 * Turns each definition the reader could not link to a vehicle into a finding at its own line.
 */
#include "definitions/definition_checks.h"

#include <string>
#include <utility>

namespace torqlet {

void ReportUnlinkedDefinitions(const std::vector<DefinitionAtLine>& unlinked,
                               const FileFindings& findings) {
    for (const DefinitionAtLine& entry : unlinked) {
        const VehicleDef& definition = *entry.definition;
        std::string reason = "definition ";
        reason += definition.ModelName;
        reason += " names handling identifier ";
        reason += definition.HandlingId;
        reason += ", which no vehicle has";
        // It is reported as kept, not removed, because the reader still holds the line and the
        // writer writes it back.
        findings.KeptNotEditable(entry.lineNumber, std::move(reason), entry.line);
    }
}

}  // namespace torqlet
