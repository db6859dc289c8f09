#pragma once

#include <string>

#include "handling/handling_record.h"

namespace torqlet {

// The whole handling file as the editor writes it: fixed comment blocks, one car line for every
// vehicle, the boat, bike and flying lines, CR LF line ends.
std::string HandlingFileText(const ListSet& set);

}  // namespace torqlet
