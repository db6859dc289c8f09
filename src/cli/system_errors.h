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

}  // namespace torqlet
