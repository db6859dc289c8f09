#pragma once

#include <string>
#include <string_view>

#include "base/findings.h"
#include "base/text_lines.h"
#include "handling/handling_record.h"

namespace torqlet {

// Tells the findings what the handling reader dropped or what the editor cannot reach. Every call
// does nothing when nobody asked for findings, so the plain reader pays nothing for it.
class HandlingFindings {
  public:
    explicit HandlingFindings(const FileFindings& findings) : findings_(findings) {}

    // A line (or piece of a long line) that did not parse; blank lines are harmless and not told.
    void Rejected(const LinePiece& piece);
    // firstOfItsName is false when an earlier vehicle has the identifier.
    void AcceptedVehicle(const LinePiece& piece, const HandlingRecord& record, bool firstOfItsName);
    void AcceptedSpecial(const LinePiece& piece, const SpecialData& record, SpecialKind kind);

  private:
    void Add(const LinePiece& piece, std::string reason, LineFate fate);

    const FileFindings& findings_;
};

// Why the line would be dropped, in a modder's words; empty for a blank line.
std::string ExplainRejectedLine(std::string_view line);

}  // namespace torqlet
