/*
 * Builds one text from the parts of a vehicle that a save writes and the panel shows. The car line
 * comes first, then one line for each special kind in bike, boat and flying order, then the
 * definition's class, wheel model and wheel size. Numbers use the written decimals of their
 * columns.
 */
#include "game/panel_written_text.h"

#include "base/numbers.h"
#include "definitions/definition_writer.h"
#include "definitions/vehicle_def.h"
#include "handling/handling_writer.h"
#include "handling/vehicle_columns.h"

namespace torqlet {

std::string PanelWrittenText(const HandlingRecord* record) {
    if (!record)
        return {};
    std::string text = HandlingVehicleLineText(*record);
    for (SpecialKind kind : {SpecialKind::Bike, SpecialKind::Boat, SpecialKind::Flying}) {
        const SpecialColumns& columns = SpecialColumnsOf(kind);
        // The line feed is added even when the vehicle has no line of this kind, so each part
        // keeps its place: a record with only a boat line still gives an empty bike line before
        // it.
        text += '\n';
        // link selects the record's pointer member for this kind; null means the vehicle has no
        // such line.
        if (const SpecialData* special = record->*columns.link) {
            for (int i = 0; i < columns.valueCount; ++i) {
                AppendFixed(text, special->Values[i], columns.writtenDecimals[i]);
                text += ' ';
            }
        }
    }
    text += '\n';
    if (const VehicleDef* definition = record->pVehicleDef) {
        text += definition->VehicleClass;
        text += ' ';
        AppendInt(text, definition->nWheelModelId);
        text += ' ';
        AppendFixed(text, definition->fWheelSize, kWheelSizeWrittenDecimals);
    }
    return text;
}

}  // namespace torqlet
