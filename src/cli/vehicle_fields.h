#pragma once

#include <array>
#include <string>

#include "handling/handling_record.h"

namespace torqlet {

// One column of a vehicle line as torqlet-cli shows it: the file's column letter, the field's
// name, its value in the editor's form, and what the column means for a boat (or null).
struct HandlingColumn {
    const char* letter;
    const char* name;
    std::string (*value)(const HandlingRecord& record);
    const char* boatMeaning;
};

extern const std::array<HandlingColumn, 33> kHandlingColumns;

// The names of a special line's values (columns B onwards) and the caption of its kind, as the
// editor's special-data panel shows them.
struct SpecialLabels {
    const char* caption;
    int count;
    std::array<const char*, kSpecialValueCount> names;
};

const SpecialLabels& SpecialLabelsOf(SpecialKind kind);

// The flag bits as hexadecimal digits followed by their names: "2201 (1G_BOOST, ...)".
std::string DescribeFlags(std::uint32_t flags);

}  // namespace torqlet
