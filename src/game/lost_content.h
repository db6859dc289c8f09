#pragma once

#include <string_view>
#include <vector>

#include "base/findings.h"

namespace torqlet {

enum class DataFileKind { Handling, Definitions, Colours };

// Tells what a save would not write back although the file's reader keeps quiet about it: a file
// that is not 8-bit text (UTF-16 or UTF-32, by its byte-order mark or its pattern of zero bytes;
// one finding for the whole file), and in each line that the reader's findings do not already
// name as removed: a zero byte (the reader's copy of the line ends there), text after a lone
// carriage return, and in the handling file fields after the last column. Comment lines, which a
// save never keeps, are not looked at. Each piece is told once.
void FindContentSaveLoses(std::string_view bytes, DataFileKind kind,
                          const std::vector<Finding>& readerFindings, const FileFindings& findings);

}  // namespace torqlet
