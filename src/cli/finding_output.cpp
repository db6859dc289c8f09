/*
 * Writes findings in two forms: plain lines for people and a JSON array for tools. Both carry the
 * file, the optional line, the reason, the fate and the text. The JSON form also pulls a column
 * name out of the reason's wording.
 */
#include "cli/finding_output.h"

#include <ostream>
#include <string>

#include "exchange/json_text.h"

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

namespace {

const char* FateWord(LineFate fate) {
    return fate == LineFate::Removed ? "removed" : "kept";
}

// The column a reason is about, from its words: "column P: expected F, R or 4" is about P.
std::string ColumnOfReason(const std::string& reason) {
    // A reason such as 'column P: expected F, R or 4' gives 'P'. A reason starting 'column ' with
    // no later colon gives an empty string, as does any other reason, and PrintFindingsAsJson
    // writes that as null.
    const std::string lead = "column ";
    if (reason.rfind(lead, 0) != 0)
        return {};
    const std::size_t end = reason.find(':', lead.size());
    return end == std::string::npos ? std::string() : reason.substr(lead.size(), end - lead.size());
}

// Writes the separating comma unless first, then the quoted name and the colon. The caller appends
// the value.
void AppendMember(std::string& out, const char* name, bool first = false) {
    if (!first)
        out += ", ";
    AppendJsonString(out, name);
    out += ": ";
}

}  // namespace

void PrintFindingsAsJson(const std::vector<const Finding*>& findings, std::ostream& out) {
    std::string text = "[";
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& finding = *findings[i];
        // Each object starts on its own indented line, with the comma written before every object
        // except the first.
        text += i == 0 ? "\n  {" : ",\n  {";
        AppendMember(text, "file", true);
        AppendJsonString(text, finding.file);
        AppendMember(text, "line");
        text += finding.line > 0 ? std::to_string(finding.line) : "null";
        AppendMember(text, "column");
        const std::string column = ColumnOfReason(finding.reason);
        if (column.empty())
            text += "null";
        else
            AppendJsonString(text, column);
        AppendMember(text, "reason");
        AppendJsonString(text, finding.reason);
        AppendMember(text, "fate");
        AppendJsonString(text, FateWord(finding.fate));
        AppendMember(text, "text");
        AppendJsonString(text, finding.text);
        text += "}";
    }
    // An empty list prints '[]' on one line. Otherwise the closing bracket gets a line of its own.
    out << text << (findings.empty() ? "]\n" : "\n]\n");
}

}  // namespace torqlet
