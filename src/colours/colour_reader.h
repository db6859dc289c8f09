#pragma once

#include <string>
#include <string_view>

#include "base/file_io.h"
#include "base/read_report.h"
#include "colours/colour_model.h"

namespace torqlet {

// Reads the colour file's palette ("col") and vehicle ("car") sections into the model; lines of
// any length are read whole. Appends; never clears.
FileState ReadColourFile(const std::string& path, ColourData& data, ReadReport* report = nullptr);
void ReadColourText(std::string_view bytes, ColourData& data, ReadReport* report = nullptr);

}  // namespace torqlet
