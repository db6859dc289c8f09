/*
 * Gives the lookups over the column tables: the code characters and editor words of each coded
 * kind, the word for one stored value, and the special-line kinds found by kind or by first
 * character. A compile-time check holds the special table to its shape, so the lookups can index
 * it by kind without checking at run time.
 */
#include "handling/vehicle_columns.h"

namespace torqlet {
namespace {

// Each word sits at the index of its code in FieldCodes: "FWD" for 'F', "RWD" for 'R', "4WD" for
// '4'.
constexpr const char* kDriveTypeWords[] = {"FWD", "RWD", "4WD"};
constexpr const char* kEngineTypeWords[] = {"Petrol", "Diesel", "Electric"};
constexpr const char* kLightWords[] = {"Long", "Small", "Big", "Tall"};

// Names and decimals exactly for the values a kind has, and the kinds in the order of SpecialKind.
constexpr bool SpecialColumnsAreWellFormed() {
    for (std::size_t i = 0; i < kSpecialColumns.size(); ++i) {
        const SpecialColumns& special = kSpecialColumns[i];
        // SpecialColumnsOf indexes the table by kind, so the row at position i must carry kind i.
        if (static_cast<std::size_t>(special.kind) != i)
            return false;
        for (int value = 0; value < kSpecialValueCount; ++value) {
            // Every slot below valueCount needs a name and positive decimals, and every slot past
            // it an empty name and zero decimals; the boat's 14 values leave the slots from 14 on
            // blank.
            const bool used = value < special.valueCount;
            if (used != (special.names[value][0] != '\0') ||
                used != (special.writtenDecimals[value] > 0)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(SpecialColumnsAreWellFormed());

}  // namespace

std::string_view FieldCodes(FieldKind kind) {
    switch (kind) {
        case FieldKind::DriveType:
            return "FR4";
        case FieldKind::EngineType:
            return "PDE";
        case FieldKind::Switch:
            return "01";
        default:
            return {};
    }
}

std::span<const char* const> FieldWords(FieldKind kind) {
    switch (kind) {
        case FieldKind::DriveType:
            return kDriveTypeWords;
        case FieldKind::EngineType:
            return kEngineTypeWords;
        case FieldKind::Lights:
            return kLightWords;
        default:
            return {};
    }
}

const char* FieldWord(FieldKind kind, std::int32_t value) {
    const std::span<const char* const> words = FieldWords(kind);
    // Lights values are indexes, not codes: 2 gives "Big", while a negative value or one past 3
    // has no word.
    if (kind == FieldKind::Lights) {
        const bool listed = value >= 0 && value < static_cast<std::int32_t>(words.size());
        return listed ? words[static_cast<std::size_t>(value)] : nullptr;
    }
    // A drive or engine type is stored as its code character, and its position among the codes
    // picks the word: 'R' is at 1, giving "RWD". A value outside the codes gives npos, which fails
    // the bound; Switch has codes but no words, so it gives null too.
    const std::size_t code = FieldCodes(kind).find(static_cast<char>(value));
    return code < words.size() ? words[code] : nullptr;
}

const SpecialColumns& SpecialColumnsOf(SpecialKind kind) {
    return kSpecialColumns[static_cast<std::size_t>(kind)];
}

const SpecialColumns* SpecialColumnsStartingWith(char first) {
    // Kinds are told apart by the first character alone, and the first row that matches is
    // returned.
    for (const SpecialColumns& special : kSpecialColumns) {
        if (special.lineCharacter == first)
            return &special;
    }
    return nullptr;
}

}  // namespace torqlet
