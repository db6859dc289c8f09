/*
 * Reads the vehicle definition file line by line: lines of the cars section become vehicle
 * records, lines of the objs section become object records, and every other line is kept as text.
 * ReadDefinitionText cuts the bytes into pieces of at most kLinePieceLength characters and feeds
 * them in file order to one DefinitionFileReader, then calls Finish. Kept lines and accepted
 * records go to IdeLineList in file order for the writer to replay. A line that fails to parse is
 * only reported, so the next save drops it.
 */
#include "definitions/definition_reader.h"

#include <vector>

#include "base/ascii_text.h"
#include "base/text_lines.h"
#include "definitions/definition_checks.h"
#include "definitions/definition_line_parser.h"
#include "definitions/vehicle_type_words.h"
#include "handling/vehicle_index.h"

namespace torqlet {
namespace {

// The game reads the file through a 1,024-byte buffer: at most 1,022 characters at a time.

enum class Section { None, Cars, Objs };

// Its section and its waiting link carry over from call to call, so ReadLine must get the pieces
// in file order, and Finish must follow the last piece or the final definition stays unlinked.
class DefinitionFileReader {
  public:
    DefinitionFileReader(DefinitionLists& lists, const VehicleIndex& vehicles,
                         const FileFindings& findings)
        : lists_(lists), vehicles_(vehicles), findings_(findings) {}

    // A line starting with '#' is kept before the section is looked at, so inside a section it
    // neither closes the section nor reaches a parser. Section words and "end" match in any letter
    // case, but only with nothing around them.
    void ReadLine(const LinePiece& piece) {
        const std::string_view line = CutAtLineEnd(piece.text);
        if (findings_.Wanted())
            ReportLineShape(piece, line);
        if (!line.empty() && line[0] == '#') {
            KeepText(line);  // comments stay where they are, even inside a section
            return;
        }
        switch (section_) {
            case Section::Cars:
            case Section::Objs:
                if (EqualsIgnoringCase(line, "end")) {
                    KeepText(line);
                    section_ = Section::None;
                } else if (section_ == Section::Cars) {
                    ReadVehicle(line, piece.lineNumber);
                } else {
                    ReadObject(line, piece.lineNumber);
                }
                break;
            case Section::None:
                if (EqualsIgnoringCase(line, "objs")) {
                    section_ = Section::Objs;
                } else if (EqualsIgnoringCase(line, "cars")) {
                    section_ = Section::Cars;
                }
                // The section word itself is kept as text, like any other line outside a section.
                KeepText(line);
                break;
        }
    }

    void Finish() {
        LinkWaitingDefinition();
        if (findings_.KeptWanted())
            ReportUnlinkedDefinitions(unlinked_, findings_);
    }

  private:
    void KeepText(std::string_view line) {
        IdeLine kept;
        kept.text = lists_.KeptTexts.Keep(line);
        lists_.IdeLineList.Append(std::move(kept));
    }

    void ReadVehicle(std::string_view line, int lineNumber) {
        std::string problem;
        // Parsed into a record kept from line to line, then moved into its place in the list.
        parsedVehicle_.pNext = nullptr;
        // ParseVehicleLine sets every field except pNext, which is why only pNext is reset first.
        // On failure nothing is appended, and the problem text is built only when findings are
        // wanted.
        if (!ParseVehicleLine(line, parsedVehicle_, lists_.KeptTexts,
                              findings_.Wanted() ? &problem : nullptr)) {
            ReportDropped(lineNumber, std::move(problem), line, "cars");
            return;
        }
        VehicleDef* definition = lists_.VehicleDefList.Append(std::move(parsedVehicle_));
        IdeLine entry;
        entry.definition = definition;
        lists_.IdeLineList.Append(std::move(entry));
        // Linked one definition later, once its vehicle's slot in the index is in the cache.
        const std::uint32_t hash = VehicleIndex::HashOf(definition->HandlingId);
        // The new definition's slot is prefetched, then the one read before is linked, then this
        // one waits; each lookup therefore comes one line after its prefetch.
        vehicles_.Prefetch(hash);
        LinkWaitingDefinition();
        waiting_ = {definition, hash, lineNumber, line};
    }

    // Empties the waiting slot before looking up, so a second call, as from Finish, links nothing
    // twice. An unmatched definition is remembered only when kept findings are wanted, the only
    // use of that list.
    void LinkWaitingDefinition() {
        VehicleDef* definition = waiting_.definition;
        if (!definition)
            return;
        waiting_.definition = nullptr;
        // Several definitions may name one vehicle: the last one read keeps the link.
        if (HandlingRecord* record = vehicles_.Find(definition->HandlingId, waiting_.hash)) {
            record->pVehicleDef = definition;
        } else if (findings_.KeptWanted()) {
            unlinked_.push_back({definition, waiting_.lineNumber, waiting_.line});
        }
    }

    void ReadObject(std::string_view line, int lineNumber) {
        std::string problem;
        parsedObject_.pNext = nullptr;
        if (!ParseObjectLine(line, parsedObject_, lists_.KeptTexts,
                             findings_.Wanted() ? &problem : nullptr)) {
            ReportDropped(lineNumber, std::move(problem), line, "objs");
            return;
        }
        IdeLine entry;
        entry.object = lists_.ObjectDefList.Append(std::move(parsedObject_));
        lists_.IdeLineList.Append(std::move(entry));
    }

    void ReportDropped(int lineNumber, std::string problem, std::string_view line,
                       const char* sectionName) {
        if (!findings_.Wanted())
            return;
        if (line.empty()) {
            problem = std::string("blank line inside the ") + sectionName + " section";
        } else if (line != "end" && IsEndWithBlanks(line)) {
            problem += " (an \"end\" with blanks around it does not close the section)";
        }
        findings_.Removed(lineNumber, std::move(problem), line);
    }

    // Example: "  end " gives first 2 and last 4, so "end" is compared and the hint is added; a
    // line of only blanks gives npos and false.
    static bool IsEndWithBlanks(std::string_view line) {
        const std::size_t first = line.find_first_not_of(" \t");
        const std::size_t last = line.find_last_not_of(" \t");
        return first != std::string_view::npos &&
               EqualsIgnoringCase(line.substr(first, last - first + 1), "end");
    }

    // Example: abc\rdef has its carriage return at 3 and 7 characters, so the result is true;
    // abc\r ends at the carriage return, so the result is false.
    static bool HasTextAfterCarriageReturn(std::string_view piece) {
        const std::size_t carriageReturn = piece.find('\r');
        if (carriageReturn == std::string_view::npos)
            return false;
        return carriageReturn + 1 < piece.size();
    }

    // Changes the next save makes to a line even though the reader keeps it.
    void ReportLineShape(const LinePiece& piece, std::string_view line) {
        // Later pieces of one long line share its number, so lastSplitLine_ makes such a line one
        // finding however many pieces it has.
        if (!piece.first && piece.lineNumber != lastSplitLine_) {
            lastSplitLine_ = piece.lineNumber;
            findings_.KeptNotEditable(piece.lineNumber,
                                      "line longer than " + std::to_string(kLinePieceLength) +
                                          " characters: the rest is read and written as lines of "
                                          "their own",
                                      line);
        }
        if (HasTextAfterCarriageReturn(piece.text)) {
            findings_.Removed(piece.lineNumber,
                              "text after a carriage return inside the line is not read", line);
        }
    }

    DefinitionLists& lists_;
    // Looked up once per definition: walking the list instead made linking quadratic.
    const VehicleIndex& vehicles_;
    const FileFindings& findings_;
    Section section_ = Section::None;
    std::vector<DefinitionAtLine> unlinked_;  // told after the lines' own findings
    // The definition read last, not linked yet.
    struct WaitingLink {
        VehicleDef* definition = nullptr;
        std::uint32_t hash = 0;
        int lineNumber = 0;
        std::string_view line;
    } waiting_;
    int lastSplitLine_ = 0;
    VehicleDef parsedVehicle_;
    ObjectDef parsedObject_;
};

}  // namespace

void ReadDefinitionText(std::string_view bytes, DefinitionLists& lists, VehicleList& vehicles,
                        const FileFindings& findings) {
    // Builds an index of all the vehicles for this one read; a caller that reads more than once
    // can build the index itself and use the overload below.
    ReadDefinitionText(bytes, lists, VehicleIndex(vehicles), findings);
}

void ReadDefinitionText(std::string_view bytes, DefinitionLists& lists,
                        const VehicleIndex& vehicles, const FileFindings& findings) {
    // A line of exactly 1,022 characters is one line, not that line and an empty one after it.
    LineReader lines(bytes, kLinePieceLength, /*keepExactFitLineEnd=*/true);
    DefinitionFileReader reader(lists, vehicles, findings);
    LinePiece piece;
    while (lines.Next(piece)) {
        reader.ReadLine(piece);
    }
    reader.Finish();
}

// A file that does not load leaves the lists as they were, and its state goes back to the caller.
FileState ReadVehicleDefinitions(const std::string& path, DefinitionLists& lists,
                                 VehicleList& vehicles, FindingSink* sink) {
    std::string bytes;
    const FileState state = LoadFileBytes(path, bytes);
    if (state == FileState::Loaded) {
        ReadDefinitionText(bytes, lists, vehicles, FileFindings(sink, path));
    }
    return state;
}

}  // namespace torqlet
