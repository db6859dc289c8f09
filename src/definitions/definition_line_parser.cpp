#include "definitions/definition_line_parser.h"

#include <string_view>

#include "base/ascii_text.h"
#include "base/numbers.h"
#include "base/tokenizer.h"
#include "definitions/vehicle_type_words.h"

namespace torqlet {
namespace {

// Any run of commas, blanks and tabs separates two fields.
constexpr Delimiters kFieldDelimiters(", \t");

constexpr int kVehicleFieldLimit = 13;
constexpr int kVehicleFieldsAlways = 11;
constexpr int kObjectFieldLimit = 7;
constexpr int kObjectFieldsAlways = 4;

// Cuts the line into at most `limit` fields; later fields are ignored. Returns the count. The
// line is read as a C text: it ends at a zero byte. Nothing is written, so no copy is needed.
template <int limit>
int SplitFields(std::string_view line, std::string_view (&fields)[limit]) {
    const char* at = line.data();
    const char* const end = at + line.size();
    int count = 0;
    while (count < limit) {
        while (at != end && kFieldDelimiters.IsDelimiter(*at)) ++at;
        if (at == end || *at == '\0')
            break;
        const char* const start = at;
        while (at != end && kFieldDelimiters.InToken(*at)) ++at;
        fields[count++] = {start, static_cast<std::size_t>(at - start)};
    }
    return count;
}

std::string FieldsProblem(std::string_view kind, int needed, int found) {
    return std::string(kind) + ": " + FieldsNeededText(needed, static_cast<std::size_t>(found));
}

// How many fields a vehicle line needs: only the exact lower-case words make the wheel fields
// compulsory, so "Car" with 11 fields is accepted while "car" is not.
int VehicleFieldsNeeded(std::string_view typeWord) {
    if (typeWord == "car")
        return 13;
    if (typeWord == "plane")
        return 12;
    return kVehicleFieldsAlways;
}

// Keeps the fields from `first` to `last` in the store with one copy of the line's text between
// them, and points each at its copy.
template <int limit>
void KeepFields(std::string_view (&fields)[limit], int first, int last, TextStore& texts) {
    const char* const start = fields[first].data();
    const char* const end = fields[last].data() + fields[last].size();
    const std::string_view kept =
        texts.Keep(std::string_view(start, static_cast<std::size_t>(end - start)));
    for (int i = first; i <= last; ++i) {
        fields[i] =
            kept.substr(static_cast<std::size_t>(fields[i].data() - start), fields[i].size());
    }
}

}  // namespace

bool ParseVehicleLine(std::string_view line, VehicleDef& definition, TextStore& texts,
                      std::string* problem) {
    std::string_view fields[kVehicleFieldLimit] = {};
    const int count = SplitFields(line, fields);
    if (count < kVehicleFieldsAlways) {
        if (problem)
            *problem = FieldsProblem("vehicle line", kVehicleFieldsAlways, count);
        return false;
    }
    const std::string_view typeWord = fields[3];
    const int needed = VehicleFieldsNeeded(typeWord);
    if (count < needed) {
        if (problem) {
            *problem =
                FieldsProblem("vehicle line of type " + std::string(typeWord), needed, count);
        }
        return false;
    }
    KeepFields(fields, 1, 6, texts);
    definition.nModelId = ParseLeadingInt(fields[0]);
    definition.ModelName = fields[1];
    definition.VehicleName = fields[2];
    definition.nVehicleType = VehicleTypeCode(typeWord);
    definition.HandlingId = fields[4];
    definition.KeptText1 = fields[5];
    definition.KeptText2 = fields[6];
    definition.VehicleClass = fields[7];
    definition.nKept1 = ParseLeadingInt(fields[8]);
    definition.nKept2 = ParseLeadingInt(fields[9]);
    definition.nKeptHex = ParseLeadingHex(fields[10]);
    definition.nWheelModelId = count > 11 ? ParseLeadingInt(fields[11]) : 0;
    definition.fWheelSize = count > 12 ? ParseLeadingFloat(fields[12]) : 0.0f;
    return true;
}

bool ParseObjectLine(std::string_view line, ObjectDef& object, TextStore& texts,
                     std::string* problem) {
    std::string_view fields[kObjectFieldLimit] = {};
    const int count = SplitFields(line, fields);
    if (count < kObjectFieldsAlways) {
        if (problem)
            *problem = FieldsProblem("object line", kObjectFieldsAlways, count);
        return false;
    }
    KeepFields(fields, 1, 2, texts);
    object.nModelId = ParseLeadingInt(fields[0]);
    object.ModelName = fields[1];
    object.KeptName = fields[2];
    object.nNumberCount = count - 3;
    for (int i = 0; i < 4; ++i) {
        object.Numbers[i] = 3 + i < count ? ParseLeadingInt(fields[3 + i]) : 0;
    }
    return true;
}

}  // namespace torqlet
