#include "handling/handling_findings.h"

#include <algorithm>
#include <vector>

#include "base/ascii_text.h"
#include "handling/handling_fields.h"
#include "handling/handling_lines.h"

namespace torqlet {
namespace {

constexpr int kVehicleFieldCount = 33;
// Positions of the vehicle columns whose form is checked, counting A as 0.
constexpr std::size_t kColumnP = 15;
constexpr std::size_t kColumnQ = 16;
constexpr std::size_t kColumnT = 19;
constexpr std::size_t kColumnAe = 30;

const char* KindName(SpecialKind kind) {
    switch (kind) {
        case SpecialKind::Boat:
            return "boat";
        case SpecialKind::Bike:
            return "bike";
        case SpecialKind::Flying:
            break;
    }
    return "flying";
}

// The fields a modder sees: the tokens as the reader takes them (a line feed stays inside the
// last token), less a line feed that the reader would take as a field of its own.
std::vector<std::string_view> Tokens(std::string_view line) {
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(kHandlingDelimiters, at)) != std::string_view::npos) {
        const std::size_t end = std::min(line.find_first_of(kHandlingDelimiters, at), line.size());
        tokens.push_back(line.substr(at, end - at));
        at = end;
    }
    return tokens;
}

bool IsOneOf(std::string_view token, std::string_view set) {
    return token.size() == 1 && set.find(token[0]) != std::string_view::npos;
}

bool IsFlagsToken(std::string_view token) {
    return !token.empty() && token.size() <= static_cast<std::size_t>(kFlagDigitsMax) &&
           token.find_first_not_of(kFlagDigits) == std::string_view::npos;
}

void AddReason(std::string& reasons, std::string_view reason) {
    if (!reasons.empty())
        reasons += "; ";
    reasons += reason;
}

std::string ExplainVehicleLine(std::string_view line) {
    const std::vector<std::string_view> tokens = Tokens(line);
    if (tokens.empty())
        return {};
    std::string reasons;
    const std::string_view identifier = tokens[0];
    if (std::string_view(kLineKindCharacters).find(identifier[0]) != std::string_view::npos) {
        AddReason(reasons, "identifier must not begin with ;, %, ! or $");
    }
    if (identifier.size() > static_cast<std::size_t>(kIdentifierMaxLength)) {
        AddReason(reasons, "identifier longer than 14 characters");
    }
    if (tokens.size() < kVehicleFieldCount) {
        AddReason(reasons, FieldsNeededText(kVehicleFieldCount, tokens.size()));
    }
    if (tokens.size() > kColumnP && !IsOneOf(tokens[kColumnP], "FR4")) {
        AddReason(reasons, "column P: expected F, R or 4");
    }
    if (tokens.size() > kColumnQ && !IsOneOf(tokens[kColumnQ], "PDE")) {
        AddReason(reasons, "column Q: expected P, D or E");
    }
    if (tokens.size() > kColumnT && !IsOneOf(tokens[kColumnT], "01")) {
        AddReason(reasons, "column T: expected 0 or 1");
    }
    if (tokens.size() > kColumnAe && !IsFlagsToken(tokens[kColumnAe])) {
        AddReason(reasons, "column ae: expected 1 to 7 hexadecimal digits in upper case");
    }
    return reasons;
}

std::string ExplainSpecialLine(std::string_view rest, SpecialKind kind) {
    const std::vector<std::string_view> tokens = Tokens(rest);
    const std::string prefix = std::string(KindName(kind)) + " line: ";
    std::string reasons;
    if (!tokens.empty() && tokens[0].size() > static_cast<std::size_t>(kIdentifierMaxLength)) {
        AddReason(reasons, prefix + "identifier longer than 14 characters");
    }
    const int needed = 1 + SpecialValueCount(kind);
    if (tokens.size() < static_cast<std::size_t>(needed)) {
        AddReason(reasons, prefix + FieldsNeededText(needed, tokens.size()));
    }
    return reasons;
}

}  // namespace

std::string ExplainRejectedLine(std::string_view line) {
    line = line.substr(0, line.find('\0'));  // the reader's copy of the line ends there too
    std::string reason;
    if (!line.empty()) {
        switch (line[0]) {
            case ';':
                return {};
            case '%':
                reason = ExplainSpecialLine(line.substr(1), SpecialKind::Boat);
                break;
            case '!':
                reason = ExplainSpecialLine(line.substr(1), SpecialKind::Bike);
                break;
            case '$':
                reason = ExplainSpecialLine(line.substr(1), SpecialKind::Flying);
                break;
            default:
                if (IsBlank(line))
                    return {};
                reason = ExplainVehicleLine(line);
                break;
        }
    }
    return reason.empty() && !IsBlank(line) ? "line could not be read" : reason;
}

void HandlingFindings::Rejected(const LinePiece& piece) {
    if (!findings_.Wanted())
        return;
    if (!piece.first) {
        if (!IsBlank(piece.text))
            Add(piece, "line longer than 1022 characters: read in pieces", LineFate::Removed);
        return;
    }
    std::string reason = ExplainRejectedLine(piece.text);
    if (!reason.empty())
        Add(piece, std::move(reason), LineFate::Removed);
}

void HandlingFindings::AcceptedVehicle(const LinePiece& piece, const HandlingRecord& record,
                                       bool firstOfItsName) {
    if (!findings_.Wanted())
        return;
    if (!piece.first)
        Add(piece, "line longer than 1022 characters: read in pieces", LineFate::Removed);
    if (!firstOfItsName) {
        Add(piece,
            std::string("duplicate vehicle ") + record.Identifier +
                ": this line can never be shown in the editor",
            LineFate::KeptNotEditable);
    }
}

void HandlingFindings::AcceptedSpecial(const LinePiece& piece, const SpecialData& record,
                                       SpecialKind kind) {
    if (!findings_.Wanted())
        return;
    if (!piece.first)
        Add(piece, "line longer than 1022 characters: read in pieces", LineFate::Removed);
    if (!record.pOwner) {
        Add(piece,
            std::string(KindName(kind)) + " line for " + record.Identifier +
                " comes before its vehicle line or " + record.Identifier + " has no vehicle line",
            LineFate::KeptNotEditable);
    }
}

void HandlingFindings::Add(const LinePiece& piece, std::string reason, LineFate fate) {
    std::string_view line = piece.text;
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    findings_.Add(piece.lineNumber, std::move(reason), line, fate);
}

}  // namespace torqlet
