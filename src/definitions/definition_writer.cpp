#include "definitions/definition_writer.h"

#include "base/numbers.h"
#include "definitions/vehicle_type_words.h"

namespace torqlet {
namespace {

constexpr std::string_view kSeparator = ",\t";
constexpr std::string_view kLineEnd = "\r\n";

void AppendTextPiece(std::string& out, const std::string& text) {
    out += text;
    out += kSeparator;
}

void AppendIntPiece(std::string& out, std::int32_t value) {
    AppendInt(out, value);
    out += kSeparator;
}

// Which wheel pieces a vehicle line gets. Every line must read back: an exact "car" needs both
// wheel fields and an exact "plane" its wheel model, and a bike's wheel size read without its
// wheel model would be taken for the model. Boats and helicopters never have wheel fields.
struct WheelPieces {
    bool modelId = false;
    bool size = false;
};

WheelPieces WheelPiecesOf(const VehicleDef& definition) {
    switch (definition.nVehicleType) {
        case kVehicleBoat:
        case kVehicleHeli:
            return {};
        case kVehiclePlane:
            return {true, false};
        case kVehicleBike: {
            const bool size = definition.fWheelSize != 0;
            return {size || definition.nWheelModelId != 0, size};
        }
        default:  // written as "car"
            return {true, true};
    }
}

void AppendVehicleLine(std::string& out, const VehicleDef& definition) {
    AppendIntPiece(out, definition.nModelId);
    AppendTextPiece(out, definition.ModelName);
    AppendTextPiece(out, definition.VehicleName);
    out += VehicleTypeWord(definition.nVehicleType);
    out += kSeparator;
    AppendTextPiece(out, definition.HandlingId);
    AppendTextPiece(out, definition.KeptText1);
    AppendTextPiece(out, definition.KeptText2);
    AppendTextPiece(out, definition.VehicleClass);
    AppendIntPiece(out, definition.nKept1);
    AppendIntPiece(out, definition.nKept2);
    AppendHexLower(out, definition.nKeptHex);
    const WheelPieces wheels = WheelPiecesOf(definition);
    if (wheels.modelId) {
        out += kSeparator;
        AppendInt(out, definition.nWheelModelId);
    }
    if (wheels.size) {
        out += kSeparator;
        AppendFixed(out, definition.fWheelSize, 6);
    }
    out += kLineEnd;
}

void AppendObjectLine(std::string& out, const ObjectDef& object) {
    AppendIntPiece(out, object.nModelId);
    AppendTextPiece(out, object.ModelName);
    AppendTextPiece(out, object.KeptName);
    AppendInt(out, object.Numbers[0]);
    for (int i = 1; i < 4 && i < object.nNumberCount; ++i) {
        out += kSeparator;
        AppendInt(out, object.Numbers[i]);
    }
    out += kLineEnd;
}

}  // namespace

std::string DefinitionFileText(const DefinitionLists& lists) {
    std::string out;
    for (const IdeLine& line : lists.IdeLineList) {
        if (line.definition) {
            AppendVehicleLine(out, *line.definition);
        } else if (line.object) {
            AppendObjectLine(out, *line.object);
        } else {
            out += line.text;
            out += kLineEnd;
        }
    }
    return out;
}

WriteResult WriteVehicleDefinitions(const std::string& path, const DefinitionLists& lists,
                                    FileState stateAtStartup) {
    if (stateAtStartup == FileState::Unreadable) {
        return {false, "Vehicle definition file could not be read at start-up; it was not saved"};
    }
    switch (WriteFileAtomically(path, DefinitionFileText(lists))) {
        case WriteFailure::None:
            return {};
        case WriteFailure::CannotOpen:
            return {false, "Unable to open vehicle definition file for writing"};
        case WriteFailure::CannotWrite:
            break;
    }
    return {false, "Unable to write vehicle definition file"};
}

}  // namespace torqlet
