#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/findings.h"
#include "base/text_lines.h"
#include "colours/colour_model.h"

namespace torqlet {

// A vehicle line that became a set, as the checks after reading need it; a read gives them in
// the order its sets were appended.
struct ReadColourSetLine {
    const CarColourSet* set = nullptr;
    int lineNumber = 0;
    std::string_view line;  // a view of the text being read, which outlives the checks
};

// Whether each of a line's findings shows the line, or only its first: a long line of many bad
// pairs, shown again with each, would make the findings grow as the square of its length.
inline bool ShowLineWithEachFinding(std::string_view line) {
    return line.size() <= kLinePieceLength;
}

// Checks that need the whole file: pairs that name no palette colour (the palette may come after
// the vehicles), and sets whose name repeats an earlier set's, which the editor can never reach.
void CheckColourSets(const ColourData& data, const std::vector<ReadColourSetLine>& readSets,
                     const FileFindings& findings);

}  // namespace torqlet
