/*
 * Turns one handling column of a record into display text, choosing the format by the column's
 * FieldKind. ShownValue reads the field through the column's accessor: numbers at the column's
 * shown decimals, integers and switches as plain digits, drive and engine codes and lights with a
 * word from FieldWord. Flags go through DescribeFlags, which gives the hexadecimal value, then the
 * names of the set bits from kFlagNames, and then any bits that have no name.
 */
#include "cli/vehicle_fields.h"

#include "base/numbers.h"
#include "handling/handling_flags.h"

namespace torqlet {
namespace {

// "F (FWD)", "1 (Small)"; a value without a word gets "?".
std::string WithWord(std::string value, const char* word) {
    // A code or light without a word keeps its value and gets "?": code Z with no word shows as "Z
    // (?)".
    return value + " (" + (word ? word : "?") + ")";
}

}  // namespace

std::string ShownValue(const VehicleColumn& column, const HandlingRecord& record) {
    switch (column.kind) {
        case FieldKind::Identifier:
            return ValueIn(column.text, record);
        case FieldKind::Number:
            return FormatFixed(ValueIn(column.number, record), column.shownDecimals);
        case FieldKind::Integer:
        case FieldKind::Switch:
            return std::to_string(ValueIn(column.integer, record));
        case FieldKind::DriveType:
        case FieldKind::EngineType: {
            const char code = ValueIn(column.code, record);
            return WithWord(std::string(1, code), FieldWord(column.kind, code));
        }
        case FieldKind::Flags:
            return DescribeFlags(ValueIn(column.flags, record));
        case FieldKind::Lights: {
            const std::int32_t value = ValueIn(column.integer, record);
            return WithWord(std::to_string(value), FieldWord(column.kind, value));
        }
    }
    // Reached only for a kind that none of the cases handles.
    return {};
}

std::string DescribeFlags(std::uint32_t flags) {
    std::string text;
    AppendHexUpper(text, flags);
    std::string names;
    // Starts with every set bit and clears each named one, so what is left is shown as "unnamed"
    // followed by its hexadecimal value.
    std::uint32_t unnamed = flags;
    for (const FlagName& flag : kFlagNames) {
        if ((flags & flag.bit) == 0)
            continue;
        if (!names.empty())
            names += ", ";
        names += flag.name;
        unnamed &= ~flag.bit;
    }
    if (unnamed != 0) {
        if (!names.empty())
            names += ", ";
        names += "unnamed ";
        AppendHexUpper(names, unnamed);
    }
    // Flags of 0 give the hexadecimal digits alone, with no parentheses; any set bit adds a name
    // or the "unnamed" part.
    if (!names.empty())
        text += " (" + names + ")";
    return text;
}

}  // namespace torqlet
