#pragma once

#include <string>

#include "colours/colour_model.h"

namespace torqlet {

// The whole colour file as the editor writes it: one "col" section, one "car" section.
std::string ColourFileText(const ColourData& data);

}  // namespace torqlet
