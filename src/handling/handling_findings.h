#pragma once

#include <string>

#include "base/findings.h"
#include "base/text_lines.h"
#include "handling/handling_lines.h"
#include "handling/handling_record.h"
#include "handling/vehicle_columns.h"

namespace torqlet {

// Tells the findings what the handling reader dropped or what the editor cannot reach. Every call
// does nothing when nobody asked for findings, so the plain reader pays nothing for it.
class HandlingFindings {
  public:
    explicit HandlingFindings(const FileFindings& findings) : findings_(findings) {}

    // A line (or piece of a long line) that did not parse, with what the reader met on it; blank
    // lines are harmless and not told.
    void RejectedVehicle(const LinePiece& piece, const LineFailures& failures);
    void RejectedSpecial(const LinePiece& piece, const LineFailures& failures,
                         const SpecialColumns& kind);
    // firstOfItsName is false when an earlier vehicle has the identifier.
    void AcceptedVehicle(const LinePiece& piece, const HandlingRecord& record, bool firstOfItsName);
    void AcceptedSpecial(const LinePiece& piece, const SpecialData& record,
                         const SpecialColumns& kind);

  private:
    // special is null for a vehicle line.
    void Rejected(const LinePiece& piece, const LineFailures& failures,
                  const SpecialColumns* special);
    void Add(const LinePiece& piece, std::string reason, LineFate fate);

    const FileFindings& findings_;
};

}  // namespace torqlet
