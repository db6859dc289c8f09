#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace torqlet {

// Writes a file that torqlet-cli makes itself (an export) atomically. On failure writes
// "torqlet-cli: cannot write FILE: REASON" and returns false.
bool WriteFileReportingReason(const std::string& path, std::string_view bytes, std::ostream& err);

// Reads a whole file. On failure writes "torqlet-cli: cannot read FILE: REASON" and returns false.
bool ReadFileReportingReason(const std::string& path, std::string& bytes, std::ostream& err);

// Why the system would refuse a save of the data file, found by making the same calls a save
// makes first: opening the file for writing, creating a file beside it (removed again). "" when
// both work; a save can still fail later, for example on a full disk.
std::string WhyNotWritable(const std::string& path);

// Why the system refuses to read the file ("Permission denied", "Is a directory"), or "".
std::string WhyNotReadable(const std::string& path);

// ": " and WhyNotReadable, or "" when no reason is known.
std::string ReasonSuffix(const std::string& path);

}  // namespace torqlet
