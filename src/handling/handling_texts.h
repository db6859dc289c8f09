#pragma once

#include <array>

namespace torqlet {

// The fixed texts of the written handling file, one entry per line, without line ends. They are
// written as they stand: no character in them is a format directive.

// The comment block that explains units, columns and flags.
extern const std::array<const char*, 65> kCarCommentLines;
// A column heading and ten commented example vehicles.
extern const std::array<const char*, 11> kCarExampleLines;
// Above the boat lines; the ruler follows.
extern const std::array<const char*, 23> kBoatCommentLines;
// Above the bike lines; the ruler follows.
extern const std::array<const char*, 21> kBikeCommentLines;
// Above the flying lines; the ruler follows.
extern const std::array<const char*, 24> kFlyingCommentLines;

// The ending after the flying lines.
extern const std::array<const char*, 3> kEndingLines;

}  // namespace torqlet
