#include "cli/finding_output.h"

#include <ostream>

namespace torqlet {

void PrintFinding(const Finding& finding, std::ostream& out) {
    out << finding.file;
    if (finding.line > 0)
        out << ":" << finding.line;
    out << ": " << (finding.fate == LineFate::Removed ? "removed" : "kept") << ": "
        << finding.reason << "\n";
    if (!finding.text.empty())
        out << "    " << finding.text << "\n";
}

}  // namespace torqlet
