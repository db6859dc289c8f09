#pragma once

#include <string>
#include <string_view>

#include "base/file_io.h"
#include "base/findings.h"
#include "base/text_lines.h"
#include "handling/handling_record.h"
#include "handling/vehicle_index.h"

namespace torqlet {

// Appends the handling file's vehicle and special lines to the set; never clears it. Lines that
// do not parse are skipped, and told to the sink if one is given.
FileState ReadHandlingFile(const std::string& path, ListSet& set, FindingSink* sink = nullptr);
void ReadHandlingText(std::string_view bytes, ListSet& set, const FileFindings& findings = {});
// The same with the caller's index of set.HandlingList, which then indexes the whole list: the
// definition reader links by it without building its own.
void ReadHandlingText(std::string_view bytes, ListSet& set, VehicleIndex& vehicles,
                      const FileFindings& findings = {});

}  // namespace torqlet
