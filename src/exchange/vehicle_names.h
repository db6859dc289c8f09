#pragma once

#include <string>
#include <string_view>

#include "handling/handling_record.h"

namespace torqlet {

// "no vehicle named 'admiral'", with "; did you mean ADMIRAL?" when a vehicle's name differs from
// the one asked for only in letter case.
std::string NoVehicleNamedText(const VehicleList& vehicles, std::string_view name);

}  // namespace torqlet
