#pragma once

#include <string>
#include <string_view>

#include "base/file_io.h"
#include "base/findings.h"
#include "base/text_lines.h"
#include "handling/handling_record.h"

namespace torqlet {

// Appends the handling file's vehicle and special lines to the set; never clears it. Lines that
// do not parse are skipped, and told to the sink if one is given.
FileState ReadHandlingFile(const std::string& path, ListSet& set, FindingSink* sink = nullptr);
void ReadHandlingText(std::string_view bytes, ListSet& set, const FileFindings& findings = {});

}  // namespace torqlet
