#pragma once

#include <string>

#include "base/text_sink.h"
#include "definitions/vehicle_def.h"

namespace torqlet {

// Decimals of a vehicle line's wheel size in the written file.
inline constexpr int kWheelSizeWrittenDecimals = 6;

// The whole definition file as the editor writes it: kept lines unchanged, vehicle and object
// lines written anew from their records, CR LF line ends.
std::string DefinitionFileText(const DefinitionLists& lists);
// The same text put into the sink, line by line.
void WriteDefinitionText(const DefinitionLists& lists, TextSink& sink);

}  // namespace torqlet
