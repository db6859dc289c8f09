#include "definitions/definition_writer.h"

#include "base/numbers.h"
#include "base/text_lines.h"
#include "definitions/vehicle_type_words.h"

namespace torqlet {
namespace {

constexpr std::string_view kSeparator = ",\t";
// Between the fields of a line that would be too long with the usual separator.
constexpr std::string_view kShortSeparator = ",";
constexpr std::string_view kLineEnd = "\r\n";

void AppendTextPiece(std::string& out, std::string_view text, std::string_view separator) {
    out += text;
    out += separator;
}

void AppendIntPiece(std::string& out, std::int32_t value, std::string_view separator) {
    AppendInt(out, value);
    out += separator;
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

void AppendVehicleFields(std::string& out, const VehicleDef& definition,
                         std::string_view separator) {
    AppendIntPiece(out, definition.nModelId, separator);
    AppendTextPiece(out, definition.ModelName, separator);
    AppendTextPiece(out, definition.VehicleName, separator);
    out += VehicleTypeWord(definition.nVehicleType);
    out += separator;
    AppendTextPiece(out, definition.HandlingId, separator);
    AppendTextPiece(out, definition.KeptText1, separator);
    AppendTextPiece(out, definition.KeptText2, separator);
    AppendTextPiece(out, definition.VehicleClass, separator);
    AppendIntPiece(out, definition.nKept1, separator);
    AppendIntPiece(out, definition.nKept2, separator);
    AppendHexLower(out, definition.nKeptHex);
    const WheelPieces wheels = WheelPiecesOf(definition);
    if (wheels.modelId) {
        out += separator;
        AppendInt(out, definition.nWheelModelId);
    }
    if (wheels.size) {
        out += separator;
        AppendFixed(out, definition.fWheelSize, kWheelSizeWrittenDecimals);
    }
}

void AppendObjectFields(std::string& out, const ObjectDef& object, std::string_view separator) {
    AppendIntPiece(out, object.nModelId, separator);
    AppendTextPiece(out, object.ModelName, separator);
    AppendTextPiece(out, object.KeptName, separator);
    AppendInt(out, object.Numbers[0]);
    for (int i = 1; i < 4 && i < object.nNumberCount; ++i) {
        out += separator;
        AppendInt(out, object.Numbers[i]);
    }
}

// Writes one data line. A line that the comma-and-tab separators would make longer than the
// reader's line pieces would be split at the next start and lost, so it gets bare commas, which
// read the same.
template <typename Record>
void AppendDataLine(std::string& out, const Record& record,
                    void (*appendFields)(std::string&, const Record&, std::string_view)) {
    const std::size_t start = out.size();
    appendFields(out, record, kSeparator);
    if (out.size() - start > kLinePieceLength) {
        out.resize(start);
        appendFields(out, record, kShortSeparator);
    }
    out += kLineEnd;
}

}  // namespace

void WriteDefinitionText(const DefinitionLists& lists, TextSink& sink) {
    std::string& out = sink.text();
    for (const IdeLine& line : lists.IdeLineList) {
        if (line.definition) {
            AppendDataLine(out, *line.definition, AppendVehicleFields);
        } else if (line.object) {
            AppendDataLine(out, *line.object, AppendObjectFields);
        } else {
            out += line.text;
            out += kLineEnd;
        }
        sink.LineDone();
    }
    sink.Finish();
}

std::string DefinitionFileText(const DefinitionLists& lists) {
    TextSink sink;
    // Room for a usual line each, so that a large file is not copied again and again as it grows.
    constexpr std::size_t kUsualLineSize = 80;
    sink.text().reserve(kUsualLineSize * lists.IdeLineList.Size());
    WriteDefinitionText(lists, sink);
    return std::move(sink.text());
}

}  // namespace torqlet
