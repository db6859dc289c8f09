#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/editor_data.h"
#include "base/text_lines.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/game_files.h"
#include "definitions/definition_writer.h"
#include "handling/handling_writer.h"

namespace torqlet {
namespace {

struct CheckedFile {
    const std::string& path;
    FileState state;
    const ReadReport& report;
    bool reportMissing;  // the handling backup is missing until the editor first runs
};

// "file:line: reason", then the line itself, indented.
void PrintFindings(const CheckedFile& file, std::ostream& out) {
    std::vector<ReadFinding> findings = file.report.findings;
    std::stable_sort(
        findings.begin(), findings.end(),
        [](const ReadFinding& a, const ReadFinding& b) { return a.lineNumber < b.lineNumber; });
    for (const ReadFinding& finding : findings) {
        out << file.path;
        if (finding.lineNumber > 0)
            out << ":" << finding.lineNumber;
        out << ": " << finding.reason << "\n";
        if (!finding.line.empty())
            out << "    " << finding.line << "\n";
    }
}

// Lines of a saved file that are longer than the pieces in which the next start reads lines: that
// start would split them and lose what they hold. describe gives the reason for such a line.
template <typename Describe>
void ReportOverlongLines(const std::string& text, ReadReport& report, Describe describe) {
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         end = text.find("\r\n", start)) {
        if (end - start > kLinePieceLength) {
            const std::string line = text.substr(start, end - start);
            report.Add(0, describe(line), line);
        }
        start = end + 2;
    }
}

// Values near the end of the float range make a car line that long; a definition line gets that
// long when the wheel fields the editor must write are added to a line near the limit.
void AddOverlongWrittenLines(const EditorData& data, LoadReports& reports) {
    ReportOverlongLines(HandlingFileText(data.CurrentSet), reports.handling,
                        [](const std::string& line) {
                            return "vehicle " + line.substr(0, line.find(' ')) +
                                   ": its values are so large that the saved line would be "
                                   "longer than 1022 characters, and the next start would "
                                   "lose the vehicle";
                        });
    ReportOverlongLines(DefinitionFileText(data.definitions), reports.definitions,
                        [](const std::string&) {
                            return std::string(
                                "the saved line would be longer than 1022 characters with the "
                                "wheel fields the editor writes, and the next start would lose "
                                "it");
                        });
}

// Reads the files directly, without the backups and attribute changes of the editor's start-up,
// so that checking never changes anything.
int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!CheckOperands("check", args, 1, 0, err))
        return kExitUsage;
    const std::string& gameDir = args[0];
    if (!IsGameDirectory(gameDir))
        return NoGameDirectory("check", gameDir, err);

    EditorData data;
    LoadReports reports;
    const FileState backupState = ReadGameData(data, gameDir, &reports);
    AddOverlongWrittenLines(data, reports);
    const CheckedFile files[] = {
        {data.paths.HandlingFile, data.handlingFileState, reports.handling, true},
        {data.paths.HandlingBackup, backupState, reports.handlingBackup, false},
        {data.paths.DefinitionFile, data.definitionFileState, reports.definitions, true},
        {data.paths.ColourFile, data.colourFileState, reports.colours, true},
    };

    bool unreadable = false;
    std::size_t findingCount = 0;
    for (const CheckedFile& file : files) {
        if (file.state == FileState::Unreadable) {
            err << "torqlet-cli check: " << file.path << ": cannot be read\n";
            unreadable = true;
        } else if (file.state == FileState::Missing && file.reportMissing) {
            err << "torqlet-cli check: " << file.path << ": not found\n";
        }
        PrintFindings(file, out);
        findingCount += file.report.findings.size();
    }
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
    "check GAMEDIR",
    "list what the editor would drop or could never show, changing nothing",
    "Reads data\\handling.cfg, its backup data\\handling.cfg.original, data\\default.ide and\n"
    "data\\carcols.dat of the game directory as the editor does, without making backups or\n"
    "changing any file, and lists everything that the next save would lose or that can never\n"
    "be edited: lines the editor drops, special lines without their vehicle, repeated vehicle\n"
    "names, definitions that name no vehicle, colour pairs that name no palette colour.\n"
    "\n"
    "Each finding is printed as 'FILE:LINE: REASON', followed by the line itself, indented.\n"
    "\n"
    "Exit status: 0 when there is no finding; 1 when there are findings; 2 on a usage error,\n"
    "a missing game directory, or a file that exists but cannot be read.\n",
    RunCheck,
};

}  // namespace torqlet
