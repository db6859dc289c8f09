/*
 * Builds the not-found message for a vehicle name, suggesting the first listed identifier that
 * matches it when letter case is ignored.
 */
#include "exchange/vehicle_names.h"

#include "base/ascii_text.h"

namespace torqlet {

std::string NoVehicleNamedText(const VehicleList& vehicles, std::string_view name) {
    std::string text = "no vehicle named '" + std::string(name) + "'";
    for (const HandlingRecord& record : vehicles) {
        if (EqualsIgnoringCase(record.Identifier, name))
            return text + "; did you mean " + record.Identifier + "?";
    }
    return text;
}

}  // namespace torqlet
