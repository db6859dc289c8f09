/*
 * Prints one vehicle as text in up to four sections: handling values, any boat, bike or flying
 * data, the vehicle definition, and the colour pairs with their palette colours. Handling and
 * special rows use a name padded to 38 characters followed by the value; the definition uses a
 * 16-character name. PrintVehicle runs the sections in that order. Definition and colours both
 * follow record.pVehicleDef, and the colour set is looked up by the definition's VehicleName
 * rather than by the handling identifier, so without a definition the colours section is skipped.
 */
#include "cli/show_vehicle.h"

#include <ostream>
#include <string>
#include <string_view>

#include "base/numbers.h"
#include "cli/vehicle_fields.h"
#include "definitions/vehicle_def.h"
#include "definitions/vehicle_type_words.h"
#include "exchange/vehicle_table.h"
#include "handling/handling_flags.h"

namespace torqlet {
namespace {

std::string Padded(std::string text, std::size_t width) {
    // Padded only widens and never truncates: Padded("fMass", 16) is "fMass" and 11 spaces, while
    // a name longer than the width is kept whole and its value follows with no space between.
    if (text.size() < width)
        text.resize(width, ' ');
    return text;
}

// "  NAME  VALUE": every name is told once in the whole output, so that a script finds a value by
// its name in the first field.
void PrintRow(std::string_view name, const std::string& value, std::ostream& out) {
    out << "  " << Padded(std::string(name), 38) << value << "\n";
}

void PrintHandling(const HandlingRecord& record, std::ostream& out) {
    // For a boat, each column that has a boat meaning gets it appended, so a value of 0.55 with
    // boat meaning X shows as "0.55  (boat: X)".
    const bool isBoat = (record.nFlags & kFlagIsBoat) != 0;
    out << "Handling\n";
    for (const VehicleColumn& column : kVehicleColumns) {
        std::string value = ShownValue(column, record);
        if (isBoat && column.boatMeaning)
            value += "  (boat: " + std::string(column.boatMeaning) + ")";
        PrintRow(column.name, value, out);
    }
}

// Named as export names them ("boat.ThrustY"): the letters B, C, ... of a special line's header
// are the vehicle line's letters too.
void PrintSpecial(const SpecialData* special, TableGroup group, std::ostream& out) {
    // A vehicle without this kind of special data prints nothing for it, not even the heading.
    if (!special)
        return;
    out << "\n" << SpecialColumnsOfGroup(group).caption << "\n";
    // Scans every table column and keeps those of this group; column.index selects the value in
    // special->Values.
    for (const TableColumn& column : VehicleTableColumns()) {
        if (column.group == group)
            PrintRow(column.name, FormatFixed(special->Values[column.index], kSpecialShownDecimals),
                     out);
    }
}

void PrintDefinition(const GameSession& data, const VehicleDef* definition, std::ostream& out) {
    out << "\nDefinition\n";
    if (!definition) {
        out << "  none: no vehicle definition names this vehicle\n";
        return;
    }
    const ObjectDef* wheel = FindWheelById(data.definitions, definition->nWheelModelId);
    // A wheel found by id shows its model name; id 0 shows "none"; any other id without a matching
    // wheel shows "no wheel entry".
    const std::string_view wheelName = wheel                            ? wheel->ModelName
                                       : definition->nWheelModelId == 0 ? "none"
                                                                        : "no wheel entry";
    out << "  " << Padded("nModelId", 16) << definition->nModelId << "\n"
        << "  " << Padded("ModelName", 16) << definition->ModelName << "\n"
        << "  " << Padded("VehicleName", 16) << definition->VehicleName << "\n"
        << "  " << Padded("VehicleType", 16) << VehicleTypeWord(definition->nVehicleType) << "\n"
        << "  " << Padded("VehicleClass", 16) << definition->VehicleClass << "\n"
        << "  " << Padded("nWheelModelId", 16) << definition->nWheelModelId << " (" << wheelName
        << ")\n"
        << "  " << Padded("fWheelSize", 16) << FormatFixed(definition->fWheelSize, kShownDecimals)
        << "\n";
}

std::string DescribeColour(const ColourData& colours, std::int32_t index) {
    const PaletteColour* colour = FindPaletteColour(colours, index);
    // Index 3 with description "white", name "W" and rgb 255,255,255 gives "3 white [W] rgb
    // 255,255,255"; an empty name drops the brackets, and an index missing from the palette gives
    // "3 (no palette colour)".
    std::string text = std::to_string(index) + " ";
    if (!colour)
        return text + "(no palette colour)";
    text += colour->Description;
    if (!colour->Name.empty())
        text += " [" + colour->Name + "]";
    text += " rgb " + std::to_string(colour->nRed) + "," + std::to_string(colour->nGreen) + "," +
            std::to_string(colour->nBlue);
    return text;
}

void PrintColours(const GameSession& data, const VehicleDef* definition, std::ostream& out) {
    if (!definition)
        return;
    out << "\nColours (" << definition->VehicleName << ")\n";
    const CarColourSet* set = FindColourSet(data.colours, definition->VehicleName);
    if (!set) {
        out << "  none: the colour file has no colour set of this name\n";
        return;
    }
    // An empty set prints this line, and the loop below then prints nothing.
    if (!set->pFirstPair)
        out << "  no colour pairs\n";
    for (const ColourPair* pair = set->pFirstPair; pair; pair = pair->pNext) {
        // The numbers "c1,c2" are padded to 10 characters, so the descriptions line up unless a
        // pair's numbers are longer.
        out << "  ColourPair "
            << Padded(std::to_string(pair->nColour1) + "," + std::to_string(pair->nColour2), 10)
            << DescribeColour(data.colours, pair->nColour1) << " / "
            << DescribeColour(data.colours, pair->nColour2) << "\n";
    }
}

}  // namespace

void PrintVehicle(const GameSession& data, const HandlingRecord& record, std::ostream& out) {
    PrintHandling(record, out);
    for (const TableGroup group : {TableGroup::Boat, TableGroup::Bike, TableGroup::Flying}) {
        // link is a pointer to the record's member holding that group's special data; a null
        // pointer there makes PrintSpecial skip the group.
        PrintSpecial(record.*SpecialColumnsOfGroup(group).link, group, out);
    }
    PrintDefinition(data, record.pVehicleDef, out);
    PrintColours(data, record.pVehicleDef, out);
}

}  // namespace torqlet
