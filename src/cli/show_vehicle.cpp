#include "cli/show_vehicle.h"

#include <ostream>
#include <string>

#include "base/numbers.h"
#include "cli/vehicle_fields.h"
#include "definitions/vehicle_type_words.h"
#include "handling/handling_flags.h"

namespace torqlet {
namespace {

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width)
        text.resize(width, ' ');
    return text;
}

void PrintRow(const char* letter, const std::string& name, const std::string& value,
              std::ostream& out) {
    out << "  " << Padded(letter, 4) << Padded(name, 38) << value << "\n";
}

void PrintHandling(const HandlingRecord& record, std::ostream& out) {
    const bool isBoat = (record.nFlags & kFlagIsBoat) != 0;
    out << "Handling\n";
    for (const HandlingColumn& column : kHandlingColumns) {
        std::string value = column.value(record);
        if (isBoat && column.boatMeaning)
            value += "  (boat: " + std::string(column.boatMeaning) + ")";
        PrintRow(column.letter, column.name, value, out);
    }
}

void PrintSpecial(const SpecialData* special, SpecialKind kind, std::ostream& out) {
    if (!special)
        return;
    const SpecialLabels& labels = SpecialLabelsOf(kind);
    out << "\n" << labels.caption << "\n";
    for (int i = 0; i < labels.count; ++i) {
        // Column letters of a special line: B for the first value, as in the file's header.
        const char letter[2] = {static_cast<char>('B' + i), '\0'};
        // Six decimals, as the special-data panel shows them.
        PrintRow(letter, labels.names[i], FormatFixed(special->Values[i], 6), out);
    }
}

const ObjectDef* FindWheelEntry(const DefinitionLists& lists, std::int32_t modelId) {
    for (const ObjectDef& object : lists.ObjectDefList) {
        if (IsWheelEntry(object) && object.nModelId == modelId)
            return &object;
    }
    return nullptr;
}

void PrintDefinition(const GameSession& data, const VehicleDef* definition, std::ostream& out) {
    out << "\nDefinition\n";
    if (!definition) {
        out << "  none: no vehicle definition names this vehicle\n";
        return;
    }
    const ObjectDef* wheel = FindWheelEntry(data.definitions, definition->nWheelModelId);
    const std::string wheelName = wheel                            ? wheel->ModelName
                                  : definition->nWheelModelId == 0 ? std::string("none")
                                                                   : std::string("no wheel entry");
    out << "  " << Padded("model id", 16) << definition->nModelId << "\n"
        << "  " << Padded("model name", 16) << definition->ModelName << "\n"
        << "  " << Padded("vehicle name", 16) << definition->VehicleName << "\n"
        << "  " << Padded("type", 16) << VehicleTypeWord(definition->nVehicleType) << "\n"
        << "  " << Padded("class", 16) << definition->VehicleClass << "\n"
        << "  " << Padded("wheel model", 16) << wheelName << " (" << definition->nWheelModelId
        << ")\n"
        << "  " << Padded("wheel size", 16) << FormatFixed(definition->fWheelSize, 2) << "\n";
}

std::string DescribeColour(const ColourData& colours, std::int32_t index) {
    const PaletteColour* colour = FindPaletteColour(colours, index);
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
    if (!set->pFirstPair)
        out << "  no colour pairs\n";
    for (const ColourPair* pair = set->pFirstPair; pair; pair = pair->pNext) {
        out << "  "
            << Padded(std::to_string(pair->nColour1) + "," + std::to_string(pair->nColour2), 10)
            << DescribeColour(data.colours, pair->nColour1) << " / "
            << DescribeColour(data.colours, pair->nColour2) << "\n";
    }
}

}  // namespace

void PrintVehicle(const GameSession& data, const HandlingRecord& record, std::ostream& out) {
    PrintHandling(record, out);
    PrintSpecial(record.pBoatData, SpecialKind::Boat, out);
    PrintSpecial(record.pBikeData, SpecialKind::Bike, out);
    PrintSpecial(record.pFlyingData, SpecialKind::Flying, out);
    PrintDefinition(data, record.pVehicleDef, out);
    PrintColours(data, record.pVehicleDef, out);
}

}  // namespace torqlet
