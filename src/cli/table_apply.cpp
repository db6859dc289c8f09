/*
 * Runs the shared apply-and-save path of import and set. ApplyTableAndSave reads the whole game,
 * keeps a snapshot of the vehicle table, applies the rows, and stops with every problem listed if
 * any exists. Otherwise it prints the differences from the snapshot and then passes gates in
 * order: dry run, lines the save would remove (unless forced), files that cannot be written,
 * backup failures (unless forced), and finally the save. Each return before
 * SaveGameReportingFailures leaves the data files untouched. The other functions report removed
 * lines and the reasons a file cannot be written.
 */
#include "cli/table_apply.h"

#include <algorithm>
#include <ostream>

#include "cli/cli.h"
#include "cli/finding_output.h"
#include "cli/game_input.h"
#include "cli/system_errors.h"
#include "exchange/table_diff.h"
#include "game/unreadable_lines.h"

namespace torqlet {

int RefuseToRemoveLines(const char* command, const std::vector<Finding>& removed,
                        std::ostream& err) {
    // The count is of lines as CountLines gives it, not of findings, and it chooses "line" or
    // "lines".
    const std::size_t lines = CountLines(removed);
    err << "torqlet-cli: " << command << ": saving would remove " << lines
        << (lines == 1 ? " line" : " lines")
        << " that Torqlet cannot read; no data file was written\n";
    for (const Finding& finding : removed) {
        PrintFinding(finding, err);
    }
    err << "Give --force to save anyway: 'torqlet-cli " << command << " --force ...'.\n";
    return kExitFailed;
}

std::vector<std::string> WhyFilesAreNotWritable(const GameSession& data) {
    std::vector<std::string> reasons;
    for (const DataFileRead& file : DataFilesOf(data)) {
        if (file.state == FileState::Unreadable)
            continue;  // never written: the save refuses it and says so
        const std::string reason = WhyNotWritable(*file.path);
        if (!reason.empty())
            reasons.push_back("torqlet-cli: cannot write " + *file.path + ": " + reason);
    }
    return reasons;
}

bool SaveGameReportingFailures(GameSession& data, std::ostream& err) {
    // Each entry of the returned list is one failure message; an empty list means all files were
    // written.
    const std::vector<std::string> failures = SaveGameData(data);
    for (const std::string& failure : failures) {
        err << "torqlet-cli: " << failure << "\n";
    }
    if (!failures.empty()) {
        // Reasons are probed only after a failed save, so a successful save makes no extra probing
        // calls.
        for (const std::string& reason : WhyFilesAreNotWritable(data)) err << reason << "\n";
    }
    return failures.empty();
}

int ApplyTableAndSave(const TableApply& apply, std::ostream& out, std::ostream& err) {
    GameSession data;
    FindingList findings(LinesTold::RemovedOnly);  // only the lines the save would remove count
    if (const int failed = ReadWholeGame(apply.command, apply.gameDir, data, err, &findings);
        failed != kExitOk) {
        return failed;
    }
    // Taken before the rows are applied, so TableDifferencesSince can list each change as OLD ->
    // NEW.
    const std::vector<VehicleTableRow> before = VehicleTable(data);
    // Problems found while reading the rows come first, then those found while applying them.
    std::vector<ImportProblem> problems = apply.problems;
    const std::vector<ImportProblem> applied = ApplyImportRows(data, apply.rows);
    problems.insert(problems.end(), applied.begin(), applied.end());
    if (!problems.empty()) {
        std::stable_sort(
            problems.begin(), problems.end(),
            [](const ImportProblem& a, const ImportProblem& b) { return a.line < b.line; });
        for (const ImportProblem& problem : problems) {
            err << apply.problemText(apply.source, problem) << "\n";
        }
        err << "torqlet-cli: " << apply.command << ": " << problems.size()
            << (problems.size() == 1 ? " problem" : " problems") << "; nothing was written\n";
        return kExitFailed;
    }
    // The changes are printed before the dry-run and refusal gates, so a refused or dry run still
    // lists what would change.
    for (const std::string& change : TableDifferencesSince(before, data)) {
        out << change << "\n";
    }
    const std::vector<Finding> removed = LinesSaveRemoves(findings.findings, data.paths);
    // A dry run exits with kExitOk even when lines would be removed; it only warns, and write
    // permissions are not probed.
    if (apply.dryRun) {
        if (!removed.empty()) {
            const std::size_t lines = CountLines(removed);
            err << "torqlet-cli: " << apply.command << ": the save would also remove " << lines
                << (lines == 1 ? " line" : " lines")
                << " that Torqlet cannot read (see 'torqlet-cli check')\n";
        }
        return kExitOk;
    }
    if (!removed.empty() && !apply.force)
        return RefuseToRemoveLines(apply.command, removed, err);
    // All or nothing: a file that cannot be written stops the save before any file is.
    const std::vector<std::string> unwritable = WhyFilesAreNotWritable(data);
    // Checked before PrepareGameFiles, so an unwritable file stops the run before any backup is
    // made.
    if (!unwritable.empty()) {
        for (const std::string& reason : unwritable) err << reason << "\n";
        err << "torqlet-cli: " << apply.command << ": nothing was written\n";
        return kExitFailed;
    }
    std::vector<std::string> backupFailures;
    PrepareGameFiles(apply.gameDir, &backupFailures);
    // With --force the backup failures are still printed, but the save goes on.
    for (const std::string& failure : backupFailures) err << "torqlet-cli: " << failure << "\n";
    // Without its backup a save would replace the only copy of the file as it first was.
    if (!backupFailures.empty() && !apply.force) {
        err << "torqlet-cli: " << apply.command
            << ": no data file was written; the next run tries the backups again. Give --force "
               "to save anyway.\n";
        return kExitFailed;
    }
    return SaveGameReportingFailures(data, err) ? kExitOk : kExitFailed;
}

}  // namespace torqlet
