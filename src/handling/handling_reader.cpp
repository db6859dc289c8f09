#include "handling/handling_reader.h"

#include <cstring>

#include "base/text_lines.h"
#include "handling/handling_findings.h"
#include "handling/handling_lines.h"
#include "handling/vehicle_index.h"

namespace torqlet {
namespace {

bool SpecialKindOf(char first, SpecialKind& kind) {
    switch (first) {
        case '%':
            kind = SpecialKind::Boat;
            return true;
        case '!':
            kind = SpecialKind::Bike;
            return true;
        case '$':
            kind = SpecialKind::Flying;
            return true;
        default:
            return false;
    }
}

}  // namespace

FileState ReadHandlingFile(const std::string& path, ListSet& set, FindingSink* sink) {
    std::string bytes;
    const FileState state = LoadFileBytes(path, bytes);
    if (state == FileState::Loaded) {
        ReadHandlingText(bytes, set, FileFindings(sink, path));
    }
    return state;
}

void ReadHandlingText(std::string_view bytes, ListSet& set, const FileFindings& found) {
    const std::string text = DropCarriageReturnsBeforeLineFeeds(bytes);
    LineReader lines(text, kLinePieceLength);
    VehicleIndex vehicles(set.HandlingList);
    HandlingFindings findings(found);

    // The tokenizer writes into the line, so each piece is copied into a buffer of its own.
    char line[kLinePieceLength + 1];
    HandlingRecord vehicle;
    SpecialData special;
    LinePiece piece;
    while (lines.Next(piece)) {
        if (piece.text[0] == ';') {
            continue;
        }
        std::memcpy(line, piece.text.data(), piece.text.size());
        line[piece.text.size()] = '\0';

        SpecialKind kind = SpecialKind::Boat;
        if (SpecialKindOf(line[0], kind)) {
            ClearSpecialData(special);
            if (ParseSpecialLine(line + 1, special, kind) != 0) {
                findings.Rejected(piece);
                continue;
            }
            HandlingRecord* owner = vehicles.Find(special.Identifier);
            SpecialData* copy = AppendSpecialDataTo(SpecialListOf(set, kind), special, kind, owner);
            findings.AcceptedSpecial(piece, *copy, kind);
        } else {
            ClearHandlingRecord(vehicle);
            if (ParseVehicleLine(line, vehicle) != 0) {
                findings.Rejected(piece);
                continue;
            }
            HandlingRecord* copy = AppendHandlingRecord(set.HandlingList, vehicle);
            findings.AcceptedVehicle(piece, *copy, vehicles.Add(copy));
        }
    }
}

}  // namespace torqlet
