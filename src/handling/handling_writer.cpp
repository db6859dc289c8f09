#include "handling/handling_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <span>
#include <string_view>

#include "base/numbers.h"
#include "handling/handling_texts.h"
#include "handling/vehicle_columns.h"

namespace torqlet {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Rough sizes of the written lines, so that the text is allocated once.
constexpr std::size_t kFixedTextSize = 8192;
constexpr std::size_t kCarLineSize = 224;
constexpr std::size_t kSpecialLineSize = 160;

void AppendLines(std::string& out, std::span<const char* const> lines) {
    for (const char* line : lines) {
        out += line;
        out += kLineEnd;
    }
}

// "%-14s": padded on the right with blanks; a longer text is written whole.
void AppendPadded(std::string& out, std::string_view text) {
    out += text;
    if (text.size() < static_cast<std::size_t>(kIdentifierMaxLength)) {
        out.append(kIdentifierMaxLength - text.size(), ' ');
    }
}

// A ruler line: the start, "A" padded like an identifier, then every further label after its
// separator.
void AppendRuler(std::string& out, std::string_view start, std::size_t labels,
                 std::string_view (*separator)(std::size_t)) {
    out += start;
    AppendPadded(out, ColumnLetter(0));
    for (std::size_t i = 1; i < labels; ++i) {
        out += separator(i);
        out += ColumnLetter(i);
    }
    out += kLineEnd;
}

std::string_view CarRulerSeparator(std::size_t label) {
    return label == 1 ? "" : "\t";
}
std::string_view SpecialRulerSeparator(std::size_t label) {
    return label == 1 ? " " : "\t";
}
std::string_view FlyingRulerSeparator(std::size_t label) {
    switch (label) {
        case 1:
            return " ";
        case 2:
            return "\t\t";
        case 3:
            return "\t ";
        case 4:
            return "        \t";
        default:
            return "\t";
    }
}

void AppendCarRuler(std::string& out) {
    AppendRuler(out, ";", kVehicleColumnCount, CarRulerSeparator);
}

// A field written at `at`, as AppendWrittenValue appends it (the identifier padded); returns the
// end of what it wrote.
char* WriteField(char* at, const VehicleColumn& column, const HandlingRecord& record) {
    switch (column.kind) {
        case FieldKind::Identifier: {
            const char* identifier = ValueIn(column.text, record);
            std::size_t length = 0;
            while (length < sizeof record.Identifier && identifier[length] != '\0') ++length;
            std::memcpy(at, identifier, length);
            at += length;
            for (; length < static_cast<std::size_t>(kIdentifierMaxLength); ++length) *at++ = ' ';
            return at;
        }
        case FieldKind::Number:
            return WriteFixed(at, ValueIn(column.number, record), column.writtenDecimals);
        case FieldKind::Integer:
        case FieldKind::Switch:
        case FieldKind::Lights:
            return std::to_chars(at, at + 12, ValueIn(column.integer, record)).ptr;
        case FieldKind::DriveType:
        case FieldKind::EngineType:
            *at++ = ValueIn(column.code, record);
            return at;
        case FieldKind::Flags: {
            char* const start = at;
            at = std::to_chars(at, at + 8, ValueIn(column.flags, record), 16).ptr;
            for (char* digit = start; digit != at; ++digit) {
                if (*digit >= 'a' && *digit <= 'f')
                    *digit = static_cast<char>(*digit - 'a' + 'A');
            }
            return at;
        }
    }
    return at;
}

// The identifier padded to its width and a blank, then the values tab-separated. The line is
// built in a buffer of its own and appended once: appending each field and separator to the
// file's text cost more than writing them.
void AppendCarFields(std::string& out, const HandlingRecord& record) {
    constexpr std::size_t kLongestField = std::max(kFixedTextMax, sizeof record.Identifier);
    char line[kVehicleColumnCount * (1 + kLongestField)];
    char* at = line;
    for (std::size_t i = 0; i < kVehicleColumns.size(); ++i) {
        if (i > 0)
            *at++ = i == 1 ? ' ' : '\t';
        at = WriteField(at, kVehicleColumns[i], record);
    }
    out.append(line, static_cast<std::size_t>(at - line));
}

void AppendCarLine(std::string& out, const HandlingRecord& record) {
    AppendCarFields(out, record);
    out += kLineEnd;
}

// What comes before a special line's values after the first: a tab, but the flying line has a
// spacing of its own before its second and third values.
std::string_view SpecialValueSeparator(SpecialKind kind, int value) {
    if (kind == SpecialKind::Flying && value == 1)
        return "\t\t";
    if (kind == SpecialKind::Flying && value == 2)
        return "\t ";
    return "\t";
}

void AppendSpecialLine(std::string& out, const SpecialColumns& kind, const SpecialData& special) {
    // Built in a buffer of its own and appended once, as a vehicle line is.
    char line[4 + sizeof special.Identifier + kSpecialValueCount * (2 + kFixedTextMax)];
    char* at = line;
    *at++ = kind.lineCharacter;
    *at++ = ' ';
    std::size_t length = 0;
    while (length < sizeof special.Identifier && special.Identifier[length] != '\0') ++length;
    std::memcpy(at, special.Identifier, length);
    at += length;
    for (; length < static_cast<std::size_t>(kIdentifierMaxLength); ++length) *at++ = ' ';
    *at++ = ' ';
    for (int i = 0; i < kind.valueCount; ++i) {
        if (i > 0) {
            const std::string_view separator = SpecialValueSeparator(kind.kind, i);
            std::memcpy(at, separator.data(), separator.size());
            at += separator.size();
        }
        at = WriteFixed(at, special.Values[i], kind.writtenDecimals[i]);
    }
    out.append(line, static_cast<std::size_t>(at - line));
    out += kLineEnd;
}

void WriteCarSection(TextSink& sink, const ListSet& set) {
    std::string& out = sink.text();
    AppendLines(out, kCarCommentLines);
    AppendLines(out, kCarExampleLines);
    out += ";";
    out += kLineEnd;
    AppendCarRuler(out);
    for (const HandlingRecord& record : set.HandlingList) {
        AppendCarLine(out, record);
        sink.LineDone();
    }
    AppendCarRuler(out);
}

// A special section: its comment block, its ruler, its lines.
void WriteSpecialSection(TextSink& sink, const ListSet& set, const SpecialColumns& kind,
                         std::span<const char* const> commentLines,
                         std::string_view (*rulerSeparator)(std::size_t)) {
    std::string& out = sink.text();
    AppendLines(out, commentLines);
    AppendRuler(out, "; ", 1 + static_cast<std::size_t>(kind.valueCount), rulerSeparator);
    for (const SpecialData& special : SpecialListOf(set, kind.kind)) {
        AppendSpecialLine(out, kind, special);
        sink.LineDone();
    }
}

}  // namespace

void AppendWrittenValue(std::string& out, const VehicleColumn& column,
                        const HandlingRecord& record) {
    switch (column.kind) {
        case FieldKind::Identifier:
            out += ValueIn(column.text, record);
            break;
        case FieldKind::Number:
            AppendFixed(out, ValueIn(column.number, record), column.writtenDecimals);
            break;
        case FieldKind::Integer:
        case FieldKind::Switch:
        case FieldKind::Lights:
            AppendInt(out, ValueIn(column.integer, record));
            break;
        case FieldKind::DriveType:
        case FieldKind::EngineType:
            out += ValueIn(column.code, record);
            break;
        case FieldKind::Flags:
            AppendHexUpper(out, ValueIn(column.flags, record));
            break;
    }
}

std::string HandlingVehicleLineText(const HandlingRecord& record) {
    std::string line;
    AppendCarFields(line, record);
    return line;
}

bool MayWriteLongVehicleLine(const HandlingRecord& record) {
    // Below this a number takes at most 12 characters ("-9999999.99", or "-9999999.9" for fMass
    // rounded up to "-10000000.0"): 26 of them, the identifier, the 11-character integers and the
    // separators make at most about 450.
    constexpr float kUsualMagnitude = 1e7f;
    for (const VehicleColumn& column : kVehicleColumns) {
        if (column.kind == FieldKind::Number &&
            !(std::fabs(ValueIn(column.number, record)) < kUsualMagnitude)) {
            return true;
        }
    }
    return false;
}

void WriteHandlingText(const ListSet& set, TextSink& sink) {
    WriteCarSection(sink, set);
    WriteSpecialSection(sink, set, SpecialColumnsOf(SpecialKind::Boat), kBoatCommentLines,
                        SpecialRulerSeparator);
    WriteSpecialSection(sink, set, SpecialColumnsOf(SpecialKind::Bike), kBikeCommentLines,
                        SpecialRulerSeparator);
    WriteSpecialSection(sink, set, SpecialColumnsOf(SpecialKind::Flying), kFlyingCommentLines,
                        FlyingRulerSeparator);
    AppendLines(sink.text(), kEndingLines);
    sink.Finish();
}

std::string HandlingFileText(const ListSet& set) {
    const std::size_t specials = set.BoatList.Size() + set.BikeList.Size() + set.FlyingList.Size();
    TextSink sink;
    sink.text().reserve(kFixedTextSize + set.HandlingList.Size() * kCarLineSize +
                        specials * kSpecialLineSize);
    WriteHandlingText(set, sink);
    return std::move(sink.text());
}

}  // namespace torqlet
