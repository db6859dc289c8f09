#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_lines.h"
#include "base/text_sink.h"
#include "cli/cli.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/finding_output.h"
#include "cli/system_errors.h"
#include "definitions/definition_writer.h"
#include "game/game_session.h"
#include "handling/handling_writer.h"

namespace torqlet {
namespace {

struct CheckedFile {
    const std::string& path;
    FileState state;
    bool reportMissing;  // the handling backup is missing until the editor first runs
};

// The findings of one file, in line order, added to `ordered`.
void OrderFindings(const CheckedFile& file, const FindingList& all,
                   std::vector<const Finding*>& ordered) {
    std::vector<const Finding*> findings;
    for (const Finding& finding : all.findings) {
        if (finding.file == file.path)
            findings.push_back(&finding);
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding* a, const Finding* b) { return a->line < b->line; });
    ordered.insert(ordered.end(), findings.begin(), findings.end());
}

// Lines of a saved file that are longer than the pieces in which the next start reads lines: that
// start would split them and lose what they hold. describe gives the reason for such a line.
template <typename Describe>
void ReportOverlongLines(std::string_view text, const FileFindings& findings, Describe describe) {
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string_view::npos;
         end = text.find("\r\n", start)) {
        if (end - start > kLinePieceLength) {
            const std::string line(text.substr(start, end - start));
            findings.Removed(0, describe(line), line);
        }
        start = end + 2;
    }
}

// Values near the end of the float range make a car line that long (no other line of the handling
// file can be); a definition line gets that long when the wheel fields the editor must write are
// added to a line near the limit. Only the car lines that may be long are written to be measured.
void AddOverlongWrittenLines(const GameSession& data, FindingSink& sink) {
    const std::string limit = std::to_string(kLinePieceLength);
    const FileFindings handling(&sink, data.paths.HandlingFile);
    for (const HandlingRecord& record : data.CurrentSet.HandlingList) {
        if (!MayWriteLongVehicleLine(record))
            continue;
        const std::string line = HandlingVehicleLineText(record);
        if (line.size() > kLinePieceLength) {
            handling.Removed(0,
                             "vehicle " + line.substr(0, line.find(' ')) +
                                 ": its values are so large that the saved line would be longer "
                                 "than " +
                                 limit + " characters, and the next start would lose the vehicle",
                             line);
        }
    }
    // Measured piece by piece as the writer makes them: a piece always ends with a whole line.
    const FileFindings definitions(&sink, data.paths.DefinitionFile);
    TextSink written([&](std::string_view piece) {
        ReportOverlongLines(piece, definitions, [&](const std::string&) {
            return "the saved line would be longer than " + limit +
                   " characters with the wheel fields the editor writes, and the next start "
                   "would lose it";
        });
    });
    WriteDefinitionText(data.definitions, written);
}

// Reads the files directly, without the backups and attribute changes of the editor's start-up,
// so that checking never changes anything.
int RunCheck(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = arguments;
    bool json = false;
    if (!TakeFormatOption("check", args, "text", json, err) ||
        !CheckOperands("check", args, 1, 0, err)) {
        return kExitUsage;
    }
    const std::string& gameDir = args[0];
    if (!IsGameDirectory(gameDir))
        return NoGameDirectory("check", gameDir, err);

    GameSession data;
    data.keepsContentOnDisk = false;  // nothing asks whether a file changed since
    FindingList findings;
    ReadGameData(data, gameDir, &findings);
    if (NoGameFilesFound(data))
        return NoGameFiles("check", gameDir, err);
    AddOverlongWrittenLines(data, findings);
    const CheckedFile files[] = {
        {data.paths.HandlingFile, data.handlingFileState, true},
        {data.paths.HandlingBackup, data.handlingBackupState, false},
        {data.paths.DefinitionFile, data.definitionFileState, true},
        {data.paths.ColourFile, data.colourFileState, true},
    };

    bool unreadable = false;
    std::vector<const Finding*> ordered;
    for (const CheckedFile& file : files) {
        if (file.state == FileState::Unreadable) {
            err << "torqlet-cli: check: cannot read " << file.path << ReasonSuffix(file.path)
                << "\n";
            unreadable = true;
        } else if (file.state == FileState::Missing && file.reportMissing) {
            err << "torqlet-cli: check: " << file.path << ": not found\n";
        }
        // Plain findings follow their file's error at once, as a reader of the terminal expects.
        const std::size_t first = ordered.size();
        OrderFindings(file, findings, ordered);
        for (std::size_t i = first; i < ordered.size() && !json; ++i)
            PrintFinding(*ordered[i], out);
    }
    if (json)
        PrintFindingsAsJson(ordered, out);
    const std::size_t findingCount = ordered.size();
    if (findingCount > 0) {
        err << findingCount << (findingCount == 1 ? " finding" : " findings") << "\n";
    }
    if (unreadable)
        return kExitUsage;
    return findingCount > 0 ? kExitFailed : kExitOk;
}

}  // namespace

const CliCommand kCheckCommand = {
    "check",
    "check GAMEDIR [--format text|json]",
    "list what the editor would drop or could never show, changing nothing",
    "Reads data\\handling.cfg, its backup data\\handling.cfg.original, data\\default.ide and\n"
    "data\\carcols.dat of the game directory as the editor does, without making backups or\n"
    "changing any file, and lists everything that the next save would lose or that can never\n"
    "be edited: lines the editor drops, special lines without their vehicle, repeated vehicle\n"
    "names, definitions that name no vehicle, colour pairs that name no palette colour.\n"
    "\n"
    "Each finding is printed as 'FILE:LINE: FATE: REASON', followed by the line itself,\n"
    "indented. FATE says what the next save does with the line: 'removed' (the save drops it,\n"
    "or what it holds) or 'kept' (the save writes it back, but the editor cannot show it).\n"
    "\n"
    "--format json prints a JSON array instead, one object a finding, one a line, with the\n"
    "members file, line (null when the finding is about no one line), column (the column's\n"
    "letter when the reason is about one, else null), reason, fate and text.\n"
    "\n"
    "Exit status: 0 when there is no finding; 1 when there are findings; 2 on a usage error,\n"
    "a missing game directory, a game directory without any of the three files, or a file\n"
    "that exists but cannot be read.\n",
    RunCheck,
};

}  // namespace torqlet
