/*
 * Reads a handling file's text piece by piece into a ListSet. Each piece is copied into a buffer
 * of its own and parsed as a special line when its first character names a special kind, otherwise
 * as a vehicle line. Accepted lines are appended to the set, and rejected ones go to
 * HandlingFindings. The vehicle index links each special line to a vehicle already read and tells
 * whether a vehicle's identifier was seen before.
 */
#include "handling/handling_reader.h"

#include <cstring>

#include "base/text_lines.h"
#include "handling/handling_findings.h"
#include "handling/handling_lines.h"
#include "handling/vehicle_columns.h"
#include "handling/vehicle_index.h"

namespace torqlet {

FileState ReadHandlingFile(const std::string& path, ListSet& set, FindingSink* sink) {
    std::string bytes;
    const FileState state = LoadFileBytes(path, bytes);
    if (state == FileState::Loaded) {
        // Findings and parsing happen only for a loaded file; on any other state the set is left
        // untouched and the state is returned.
        ReadHandlingText(bytes, set, FileFindings(sink, path));
    }
    return state;
}

void ReadHandlingText(std::string_view bytes, ListSet& set, const FileFindings& found) {
    // Built over the set's vehicle list; the overload below adds each vehicle it appends.
    VehicleIndex vehicles(set.HandlingList);
    ReadHandlingText(bytes, set, vehicles, found);
}

void ReadHandlingText(std::string_view bytes, ListSet& set, VehicleIndex& vehicles,
                      const FileFindings& found) {
    LineReader lines(bytes, kLinePieceLength);
    HandlingFindings findings(found);

    // The tokenizer writes into the line, so each piece is copied into a buffer of its own, with
    // the line feed that the game's line reading keeps at the end of a line.
    char line[kLinePieceLength + 2];
    HandlingRecord vehicle;
    SpecialData special;
    LineFailures failures;
    LinePiece piece;
    while (lines.Next(piece)) {
        // Comment lines are dropped before any copy and are never told as findings.
        if (!piece.text.empty() && piece.text[0] == ';') {
            continue;
        }
        // The buffer's two extra bytes hold the line feed and the terminating zero after a piece
        // of up to kLinePieceLength bytes.
        std::memcpy(line, piece.text.data(), piece.text.size());
        std::size_t length = piece.text.size();
        if (piece.lineFeed)
            line[length++] = '\n';
        line[length] = '\0';

        if (const SpecialColumns* kind = SpecialColumnsStartingWith(line[0])) {
            // Cleared for each line, so values a line does not set keep their defaults rather than
            // the previous line's.
            ClearSpecialData(special);
            if (!ParseHandlingSpecialLine(line + 1, special, *kind, failures)) {
                findings.RejectedSpecial(piece, failures, *kind);
                continue;
            }
            // Null when no vehicle of this identifier has been read yet; the copy is still
            // appended, and AcceptedSpecial tells it.
            HandlingRecord* owner = vehicles.Find(special.Identifier);
            SpecialData* copy =
                AppendSpecialDataTo(SpecialListOf(set, kind->kind), special, kind->kind, owner);
            findings.AcceptedSpecial(piece, *copy, *kind);
        } else {
            ClearHandlingRecord(vehicle);
            if (!ParseHandlingVehicleLine(line, vehicle, failures)) {
                findings.RejectedVehicle(piece, failures);
                continue;
            }
            HandlingRecord* copy = AppendHandlingRecord(set.HandlingList, vehicle);
            // Add runs after the append, so the index refers to the copy held in the set; its
            // result says whether this identifier is new.
            findings.AcceptedVehicle(piece, *copy, vehicles.Add(copy));
        }
    }
}

}  // namespace torqlet
