#pragma once

#include <string>

#include "handling/handling_record.h"

namespace torqlet {

// What a save writes of the values the editor panel shows for one vehicle: its car line, the
// values of its bike, boat and flying lines, and the class and wheels of its definition, each as
// the writers format them. Reading the panel back into the vehicle changes nothing else, so while
// this text stays the same, so do the texts a save writes. Empty for no vehicle.
std::string PanelWrittenText(const HandlingRecord* record);

}  // namespace torqlet
