#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "base/findings.h"
#include "exchange/table_import.h"
#include "game/game_session.h"

namespace torqlet {

// How import and set run: the game directory, the rows to apply, and how to report.
struct TableApply {
    const char* command;  // "import"
    std::string gameDir;
    std::vector<ImportRow> rows;
    std::vector<ImportProblem> problems;  // those found while reading the rows
    bool dryRun = false;
    bool force = false;
    // How a problem is told: "FILE:ROW:COLUMN: reason" for a file.
    std::string (*problemText)(const std::string& source, const ImportProblem& problem);
    std::string source;  // the table's file name, or what problemText needs
};

// Reads the game directory touching nothing, applies the rows, and lists every change on out as
// diff lists it. On any problem writes nothing at all (not even the backups) and returns
// kExitFailed. A dry run stops there. Otherwise the save goes as the editor's Save: refused when it
// would remove lines Torqlet cannot read (unless forced), then the one-time backups, then the
// three files written atomically by their writers.
int ApplyTableAndSave(const TableApply& apply, std::ostream& out, std::ostream& err);

// The lines a save would remove, listed as check lists them, and that no data file was written;
// returns kExitFailed.
int RefuseToRemoveLines(const char* command, const std::vector<Finding>& removed,
                        std::ostream& err);

// Why each data file that a save would write cannot be: "torqlet-cli: cannot write PATH: REASON".
std::vector<std::string> WhyFilesAreNotWritable(const GameSession& data);

// Saves the session as the editor's Save does, each file whatever happened to the one before; each
// failure is told on its own line, then the files and the system's reasons where they are known.
// True when all three files were written.
bool SaveGameReportingFailures(GameSession& data, std::ostream& err);

}  // namespace torqlet
