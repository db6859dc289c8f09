#pragma once

#include "handling/handling_record.h"

namespace torqlet {

// Parse one line (already without its kind character for special lines) into a fresh record.
// The text is tokenized in place. Every field reader runs even after one failed; the result is the
// number of fields that failed, so 0 means the line is accepted.
int ParseVehicleLine(char* text, HandlingRecord& record);
int ParseSpecialLine(char* text, SpecialData& record, SpecialKind kind);

// Characters that would turn a vehicle line into a comment or special line at the next reading,
// were its identifier written at the start of a line.
inline constexpr const char* kLineKindCharacters = ";%!$";

}  // namespace torqlet
