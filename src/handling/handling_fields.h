#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "base/numbers.h"
#include "base/tokenizer.h"
#include "handling/handling_record.h"
#include "handling/vehicle_columns.h"

namespace torqlet {

// The forms of the handling file's fields. The reader takes a field only when its token has the
// form of its kind; when it has not, the reader's findings say what the form is, in the same terms.

// The delimiters of every handling line: a blank and a tab.
inline constexpr Delimiters kHandlingDelimiters(" \t");
inline constexpr const char* kFlagDigits = "0123456789ABCDEF";
inline constexpr int kFlagDigitsMax = 7;

// Characters that would turn a vehicle line into a comment or special line at the next reading,
// were its identifier written at the start of a line.
inline constexpr const char* kLineKindCharacters = ";%!$";

// Whether a token has the form that a field of the kind needs: an identifier of 1 to 14
// characters, exactly one of the kind's codes, 1 to 7 flag digits. Numbers, integers and lights
// take any token: they are read as far as they go.
inline bool FitsFieldKind(FieldKind kind, std::string_view token) {
    switch (kind) {
        case FieldKind::Identifier:
            return !token.empty() && token.size() <= static_cast<std::size_t>(kIdentifierMaxLength);
        case FieldKind::DriveType:
        case FieldKind::EngineType:
        case FieldKind::Switch:
            return token.size() == 1 && FieldCodes(kind).find(token[0]) != std::string_view::npos;
        case FieldKind::Flags:
            return !token.empty() && token.size() <= static_cast<std::size_t>(kFlagDigitsMax) &&
                   token.find_first_not_of(kFlagDigits) == std::string_view::npos;
        case FieldKind::Number:
        case FieldKind::Integer:
        case FieldKind::Lights:
            break;
    }
    return true;
}

// Whether a vehicle line's identifier begins with one of kLineKindCharacters.
bool StartsLikeAnotherLineKind(std::string_view identifier);

// The characters as a modder reads a choice: "F, R or 4".
std::string ChoiceText(std::string_view characters);

// What FitsFieldKind asks of a field of the kind, in a modder's words: "F, R or 4", "1 to 7
// hexadecimal digits in upper case".
std::string ExpectedFieldText(FieldKind kind);

// Copies an identifier that fits its kind, with a terminator.
inline void StoreIdentifier(std::string_view token, IdentifierText& destination) {
    std::memcpy(destination, token.data(), token.size());
    destination[token.size()] = '\0';
}

// Stores a token that fits the kind of column At (counting A as 0) in the record. The column is
// chosen while compiling, so that the field is stored as directly as if it were named.
template <std::size_t At>
void StoreColumn(std::string_view token, HandlingRecord& record) {
    constexpr const VehicleColumn& column = kVehicleColumns[At];
    if constexpr (column.kind == FieldKind::Identifier) {
        StoreIdentifier(token, column.text(record));
    } else if constexpr (column.kind == FieldKind::Number) {
        column.number(record) = ParseLeadingFloat(token);
    } else if constexpr (column.kind == FieldKind::Integer || column.kind == FieldKind::Lights) {
        column.integer(record) = ParseLeadingInt(token);
    } else if constexpr (column.kind == FieldKind::Switch) {
        column.integer(record) = token[0] != '0' ? 1 : 0;
    } else if constexpr (column.kind == FieldKind::DriveType ||
                         column.kind == FieldKind::EngineType) {
        column.code(record) = token[0];
    } else {
        static_assert(column.kind == FieldKind::Flags);
        column.flags(record) = ParseLeadingHex(token);
    }
}

}  // namespace torqlet
