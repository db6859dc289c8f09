#pragma once

#include <string>
#include <string_view>

#include "base/file_io.h"
#include "base/findings.h"
#include "colours/colour_model.h"

namespace torqlet {

// Reads the colour file's palette ("col") and vehicle ("car") sections into the model; lines of
// any length are read whole. Appends; never clears.
FileState ReadColourFile(const std::string& path, ColourData& data, FindingSink* sink = nullptr);
void ReadColourText(std::string_view bytes, ColourData& data, const FileFindings& findings = {});

}  // namespace torqlet
