#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/findings.h"
#include "game/game_paths.h"

namespace torqlet {

// The findings of the lines that the next save removes: those with LineFate::Removed of the three
// data files a save writes, in the order told. The handling backup is never written, so what its
// reader found is not among them.
std::vector<Finding> LinesSaveRemoves(const std::vector<Finding>& findings, const KeptPaths& paths);

// How many lines the findings are about: one line may have several findings (a long line one per
// piece). A finding about no particular line counts as a line of its own.
std::size_t CountLines(const std::vector<Finding>& findings);

// The start-up warning and the list behind the menu command: the number of lines, that a save
// removes them while the one-time backups stay as they are, then "file:line: reason" for each
// with the line itself below it, shortened when long. Files are named without their folder.
// Lines end in CR LF, as a multi-line edit wants them.
std::string UnreadableLinesReport(const std::vector<Finding>& removed);

// The question before a save that removes them.
std::string SaveRemovesLinesQuestion(std::size_t lineCount);

}  // namespace torqlet
