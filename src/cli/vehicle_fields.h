#pragma once

#include <cstdint>
#include <string>

#include "handling/handling_record.h"
#include "handling/vehicle_columns.h"

namespace torqlet {

// A column's value as torqlet-cli shows it: numbers as the editor's edit boxes show them, codes
// and lights with their words, flags with their names.
std::string ShownValue(const VehicleColumn& column, const HandlingRecord& record);

// The flag bits as hexadecimal digits followed by their names: "2201 (1G_BOOST, ...)".
std::string DescribeFlags(std::uint32_t flags);

}  // namespace torqlet
