#pragma once

#include <string>

#include "base/text_sink.h"
#include "colours/colour_model.h"

namespace torqlet {

// The whole colour file as the editor writes it: one "col" section, one "car" section.
std::string ColourFileText(const ColourData& data);
// The same text put into the sink, line by line.
void WriteColourText(const ColourData& data, TextSink& sink);

}  // namespace torqlet
