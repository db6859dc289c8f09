#include "colours/colour_reader.h"

#include <utility>
#include <vector>

#include "base/ascii_text.h"
#include "base/numbers.h"
#include "base/text_lines.h"
#include "base/tokenizer.h"
#include "colours/colour_checks.h"

namespace torqlet {
namespace {

enum class Section { None, Palette, Vehicles };

constexpr Delimiters kComma(",");
constexpr Delimiters kBlanks(" \t");
constexpr Delimiters kBlanksAndHash(" \t#");
constexpr Delimiters kTab("\t");
constexpr Delimiters kNameEnd(", \t");

// One read of a colour text: the model it fills and, when findings are wanted, what it found.
struct ColourRead {
    ColourData& data;
    const FileFindings& findings;
    std::vector<ReadColourSetLine> readSets;
    int lineNumber = 0;
    std::string_view line;  // the current line as read (a view of the text), for the findings

    // Everything a colour line can go wrong in is lost by the next save.
    void Report(std::string reason, bool showLine = true) {
        findings.Removed(lineNumber, std::move(reason), showLine ? line : std::string_view());
    }
};

// red,green,blue [blanks, tabs, #] number [blanks, tabs, #] description [tabs] name
void ReadPaletteLine(char* text, ColourRead& read) {
    char* cursor = text;
    const std::string_view red = NextTokenView(&cursor, kComma);
    const std::string_view green = NextTokenView(&cursor, kComma);
    const std::string_view blue = NextTokenView(&cursor, kBlanks);
    const std::string_view number = NextTokenView(&cursor, kBlanksAndHash);
    const std::string_view description = NextTokenView(&cursor, kTab);
    if (red.empty() || green.empty() || blue.empty() || number.empty() || description.empty()) {
        if (!IsBlank(read.line)) {
            read.Report("palette line: red, green, blue, number and description needed");
        }
        return;
    }
    PaletteColour colour;
    colour.nRed = ParseLeadingInt(red);
    colour.nGreen = ParseLeadingInt(green);
    colour.nBlue = ParseLeadingInt(blue);
    colour.Description = description;
    colour.Name = cursor ? cursor : "";
    AppendPaletteColour(read.data, colour);
}

// name, then pairs "a,b" separated by blanks or tabs
void ReadVehicleLine(char* text, ColourRead& read) {
    char* cursor = text;
    const std::string_view name = NextTokenView(&cursor, kNameEnd);
    if (name.empty()) {
        if (!IsBlank(read.line)) {
            read.Report("vehicle line without a name");
        }
        return;
    }
    if (!cursor || *cursor == '\0') {
        read.Report("vehicle line with only a name: it is dropped");
        return;
    }
    CarColourSet* set = AppendColourSet(read.data, name);
    const bool showAgain = ShowLineWithEachFinding(read.line);
    bool showLine = true;
    while (char* token = NextToken(&cursor, kBlanks)) {
        // The token is cut in place below: what it was is kept only when it is to be told.
        const std::string whole = read.findings.Wanted() ? std::string(token) : std::string();
        char* numbers = token;
        const std::string_view first = NextTokenView(&numbers, kComma);
        const std::string_view second = NextTokenView(&numbers, kComma);
        if (!first.empty() && !second.empty()) {
            AppendColourPair(read.data, *set, ParseLeadingInt(first), ParseLeadingInt(second));
        } else {
            read.Report("pair token " + whole + " is not two numbers",
                        std::exchange(showLine, showAgain));
        }
    }
    if (!read.findings.Wanted()) {
        return;
    }
    if (!set->pFirstPair) {
        read.Report(set->Name == "end"
                        ? "vehicle line without pairs named end: written back it closes the "
                          "section, and every later vehicle line is lost at the next start"
                        : "vehicle line without pairs: it will be written as a bare name and lost "
                          "at the next start");
    }
    if (set->Name.front() == '#') {
        read.Report(
            "vehicle name begins with #: written back it is a comment, lost at the next "
            "start");
    }
    if (read.findings.KeptWanted())
        read.readSets.push_back({set, read.lineNumber, read.line});
}

}  // namespace

void ReadColourText(std::string_view bytes, ColourData& data, const FileFindings& findings) {
    ColourRead read{data, findings, {}, 0, {}};
    Section section = Section::None;
    // Colour lines are read whole, however long: a vehicle may have any number of pairs.
    LineReader lines(bytes, 0);
    LinePiece piece;
    // The tokenizer cuts the line in place: each is copied into a buffer that keeps its room.
    std::string buffer;
    while (lines.Next(piece)) {
        // The line is a C text from here on: a zero byte ends it, as for the tokenizer.
        const std::string_view line = CutAtZeroByte(CutAtLineEnd(piece.text));
        buffer.assign(line);
        if (!buffer.empty() && buffer[0] == '#') {
            continue;
        }
        if (buffer == "end") {
            section = Section::None;
            continue;
        }
        read.lineNumber = piece.lineNumber;
        read.line = line;
        if (section == Section::Vehicles) {
            ReadVehicleLine(buffer.data(), read);
        } else if (section == Section::Palette) {
            ReadPaletteLine(buffer.data(), read);
        } else if (buffer == "col") {
            section = Section::Palette;
        } else if (buffer == "car") {
            section = Section::Vehicles;
        } else if (!IsBlank(buffer)) {
            read.Report("line outside the col and car sections: it is dropped");
        }
    }
    // Duplicate sets and colours missing from the palette are written back as they are.
    if (findings.KeptWanted()) {
        CheckColourSets(data, read.readSets, findings);
    }
}

FileState ReadColourFile(const std::string& path, ColourData& data, FindingSink* sink) {
    std::string bytes;
    const FileState state = LoadFileBytes(path, bytes);
    if (state == FileState::Loaded) {
        ReadColourText(bytes, data, FileFindings(sink, path));
    }
    return state;
}

}  // namespace torqlet
