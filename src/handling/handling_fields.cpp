/*
 * Words the handling reader's findings. It tests whether an identifier starts with a line-kind
 * character, and describes the form a field kind expects, in the same terms as the checks
 * FitsFieldKind makes.
 */
#include "handling/handling_fields.h"

namespace torqlet {

bool StartsLikeAnotherLineKind(std::string_view identifier) {
    return !identifier.empty() &&
           std::string_view(kLineKindCharacters).find(identifier[0]) != std::string_view::npos;
}

std::string ChoiceText(std::string_view characters) {
    std::string text;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i > 0)
            text += i + 1 == characters.size() ? " or " : ", ";
        text += characters[i];
    }
    return text;
}

std::string ExpectedFieldText(FieldKind kind) {
    switch (kind) {
        case FieldKind::Identifier:
            return "1 to " + std::to_string(kIdentifierMaxLength) + " characters";
        case FieldKind::DriveType:
        case FieldKind::EngineType:
        case FieldKind::Switch:
            return ChoiceText(FieldCodes(kind));
        case FieldKind::Flags:
            return "1 to " + std::to_string(kFlagDigitsMax) + " hexadecimal digits in upper case";
        case FieldKind::Number:
        case FieldKind::Integer:
        case FieldKind::Lights:
            // These kinds take any token, so they fall through to the text below.
            break;
    }
    return "any text";
}

}  // namespace torqlet
