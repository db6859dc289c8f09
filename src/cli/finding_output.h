#pragma once

#include <iosfwd>
#include <vector>

#include "base/findings.h"

namespace torqlet {

// One finding as check and resave print it: "FILE:LINE: FATE: REASON", where FATE says what a save
// does with the line ("removed" or "kept"), then the line itself, indented. A finding about no one
// line has no ":LINE", one without a text no second line.
void PrintFinding(const Finding& finding, std::ostream& out);

// The findings as a JSON array of objects, one a line: {"file", "line" (null for 0), "column" (the
// letter of a reason that begins "column X:", else null), "reason", "fate" ("removed" or "kept"),
// "text"}.
void PrintFindingsAsJson(const std::vector<const Finding*>& findings, std::ostream& out);

}  // namespace torqlet
