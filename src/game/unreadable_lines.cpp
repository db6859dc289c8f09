#include "game/unreadable_lines.h"

#include <set>
#include <string_view>
#include <utility>

namespace torqlet {
namespace {

// Longer lines are shown by their start only: the warning is about where they are.
constexpr std::size_t kShownLineLength = 100;

std::string_view FileName(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// The line as it can stand in one line of an edit: control characters (a lone carriage return, a
// zero byte) become "?", and a long line ends in "..." after its start.
std::string ShownLine(std::string_view line) {
    const bool shortened = line.size() > kShownLineLength;
    std::string shown(line.substr(0, shortened ? kShownLineLength - 3 : line.size()));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            c = '?';
    }
    if (shortened)
        shown += "...";
    return shown;
}

std::string LinesText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " line" : " lines");
}

}  // namespace

std::vector<Finding> LinesSaveRemoves(const std::vector<Finding>& findings,
                                      const KeptPaths& paths) {
    std::vector<Finding> removed;
    for (const Finding& finding : findings) {
        const bool savedFile = finding.file == paths.HandlingFile ||
                               finding.file == paths.DefinitionFile ||
                               finding.file == paths.ColourFile;
        if (savedFile && finding.fate == LineFate::Removed)
            removed.push_back(finding);
    }
    return removed;
}

std::size_t CountLines(const std::vector<Finding>& findings) {
    std::set<std::pair<std::string, int>> lines;
    std::size_t withoutLine = 0;
    for (const Finding& finding : findings) {
        if (finding.line > 0) {
            lines.emplace(finding.file, finding.line);
        } else {
            ++withoutLine;
        }
    }
    return lines.size() + withoutLine;
}

std::string UnreadableLinesReport(const std::vector<Finding>& removed) {
    const std::size_t lines = CountLines(removed);
    // Short lines: the edit that shows this scrolls sideways rather than wrap.
    std::string text = "Torqlet cannot read " + LinesText(lines) + " of the game files.\r\n" +
                       (lines == 1 ? "A Save removes it" : "A Save removes them") +
                       " from the files.\r\nThe one-time backups (*.original) are never "
                       "changed.\r\n";
    for (const Finding& finding : removed) {
        text += "\r\n";
        text += FileName(finding.file);
        if (finding.line > 0)
            text.append(":").append(std::to_string(finding.line));
        text.append(": ").append(finding.reason).append("\r\n");
        if (!finding.text.empty())
            text.append("    ").append(ShownLine(finding.text)).append("\r\n");
    }
    return text;
}

std::string SaveRemovesLinesQuestion(std::size_t lineCount) {
    return "Saving will remove " + LinesText(lineCount) + " that Torqlet cannot read. Save anyway?";
}

}  // namespace torqlet
