#include "handling/handling_findings.h"

#include <string_view>

#include "base/ascii_text.h"
#include "handling/handling_fields.h"

namespace torqlet {
namespace {

// The reader takes a line with its line feed: it stays in the last token, or is a token of its
// own after a blank. A modder sees neither: a field is its token without the line feed, and a lone
// line feed is no field.
std::string_view AsWritten(std::string_view token) {
    if (!token.empty() && token.back() == '\n')
        token.remove_suffix(1);
    return token;
}

int FieldsFound(const LineFailures& failures) {
    const bool loneLineFeed = failures.FieldsTaken() > 0 && AsWritten(failures.LastTaken()).empty();
    return failures.FieldsTaken() - (loneLineFeed ? 1 : 0);
}

// Whether the field as a modder sees it fails too: a last field that is only kept from fitting by
// the line feed after it is not told.
bool FailsAsWritten(const FieldFailure& failure) {
    const std::string_view field = AsWritten(failure.found);
    if (field.empty())
        return false;
    switch (failure.problem) {
        case FieldFailure::kStartsAnotherKind:
            return StartsLikeAnotherLineKind(field);
        case FieldFailure::kWrongForm:
            break;
    }
    return !FitsFieldKind(failure.kind, field);
}

std::string FailureText(const FieldFailure& failure) {
    if (failure.problem == FieldFailure::kStartsAnotherKind)
        return "identifier must not begin with " + ChoiceText(kLineKindCharacters);
    if (failure.kind == FieldKind::Identifier)
        return "identifier longer than " + std::to_string(kIdentifierMaxLength) + " characters";
    return "column " + std::string(ColumnLetter(static_cast<std::size_t>(failure.column))) +
           ": expected " + ExpectedFieldText(failure.kind);
}

// Why the reader dropped a line, in a modder's words: the identifier's problems, then the missing
// fields, then the other columns' problems, each after the prefix.
std::string ExplainFailures(const LineFailures& failures, std::string_view prefix) {
    std::string reasons;
    const auto add = [&](const std::string& reason) {
        if (!reasons.empty())
            reasons += "; ";
        reasons += prefix;
        reasons += reason;
    };
    const auto addMissing = [&] {
        const int found = FieldsFound(failures);
        if (found < failures.FieldsNeeded())
            add(FieldsNeededText(failures.FieldsNeeded(), static_cast<std::size_t>(found)));
    };
    bool missingTold = false;
    for (const FieldFailure& failure : failures.Failures()) {
        if (failure.column > 0 && !missingTold) {
            addMissing();
            missingTold = true;
        }
        if (FailsAsWritten(failure))
            add(FailureText(failure));
    }
    if (!missingTold)
        addMissing();
    return reasons;
}

std::string PiecesReason() {
    return "line longer than " + std::to_string(kLinePieceLength) + " characters: read in pieces";
}

}  // namespace

void HandlingFindings::RejectedVehicle(const LinePiece& piece, const LineFailures& failures) {
    Rejected(piece, failures, nullptr);
}

void HandlingFindings::RejectedSpecial(const LinePiece& piece, const LineFailures& failures,
                                       const SpecialColumns& kind) {
    Rejected(piece, failures, &kind);
}

void HandlingFindings::Rejected(const LinePiece& piece, const LineFailures& failures,
                                const SpecialColumns* special) {
    if (!findings_.Wanted())
        return;
    if (!piece.first) {
        if (!IsBlank(piece.text))
            Add(piece, PiecesReason(), LineFate::Removed);
        return;
    }
    // The reader's copy of the line ends at a zero byte.
    if (IsBlank(piece.text.substr(0, piece.text.find('\0'))))
        return;
    const std::string prefix = special ? std::string(special->name) + " line: " : std::string();
    std::string reasons = ExplainFailures(failures, prefix);
    Add(piece, reasons.empty() ? "line could not be read" : std::move(reasons), LineFate::Removed);
}

void HandlingFindings::AcceptedVehicle(const LinePiece& piece, const HandlingRecord& record,
                                       bool firstOfItsName) {
    if (!findings_.Wanted())
        return;
    if (!piece.first)
        Add(piece, PiecesReason(), LineFate::Removed);
    if (!firstOfItsName) {
        Add(piece,
            std::string("duplicate vehicle ") + record.Identifier +
                ": this line can never be shown in the editor",
            LineFate::KeptNotEditable);
    }
}

void HandlingFindings::AcceptedSpecial(const LinePiece& piece, const SpecialData& record,
                                       const SpecialColumns& kind) {
    if (!findings_.Wanted())
        return;
    if (!piece.first)
        Add(piece, PiecesReason(), LineFate::Removed);
    if (!record.pOwner) {
        Add(piece,
            std::string(kind.name) + " line for " + record.Identifier +
                " comes before its vehicle line or " + record.Identifier + " has no vehicle line",
            LineFate::KeptNotEditable);
    }
}

void HandlingFindings::Add(const LinePiece& piece, std::string reason, LineFate fate) {
    // The piece comes without its line end; a carriage return left before it is not shown either.
    std::string_view line = piece.text;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    findings_.Add(piece.lineNumber, std::move(reason), line, fate);
}

}  // namespace torqlet
