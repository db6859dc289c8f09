#include "handling/handling_fields.h"

#include <cstring>

#include "base/numbers.h"
#include "base/tokenizer.h"

namespace torqlet {

int ReadTextField(char** cursor, char* destination, int maxLength, const char* allowed) {
    const char* token = NextToken(cursor, kHandlingDelimiters);
    if (token == nullptr) {
        return 1;
    }
    const std::size_t length = std::strlen(token);
    if (length > static_cast<std::size_t>(maxLength)) {
        return 1;
    }
    if (allowed != nullptr && std::strspn(token, allowed) != length) {
        return 1;
    }
    std::memcpy(destination, token, length + 1);
    return 0;
}

int ReadNumberField(char** cursor, float& destination) {
    const char* token = NextToken(cursor, kHandlingDelimiters);
    if (token == nullptr) {
        return 1;
    }
    destination = ParseLeadingFloat(token);
    return 0;
}

int ReadIntegerField(char** cursor, std::int32_t& destination) {
    const char* token = NextToken(cursor, kHandlingDelimiters);
    if (token == nullptr) {
        return 1;
    }
    destination = ParseLeadingInt(token);
    return 0;
}

int ReadCharField(char** cursor, char& destination, const char* set) {
    const char* token = NextToken(cursor, kHandlingDelimiters);
    if (token == nullptr || token[1] != '\0' || std::strchr(set, token[0]) == nullptr) {
        return 1;
    }
    destination = token[0];
    return 0;
}

int ReadSwitchField(char** cursor, std::int32_t& destination) {
    char value = '0';
    if (ReadCharField(cursor, value, "01") != 0) {
        return 1;
    }
    destination = value != '0' ? 1 : 0;
    return 0;
}

int ReadFlagsField(char** cursor, std::uint32_t& destination) {
    char digits[kFlagDigitsMax + 1];
    if (ReadTextField(cursor, digits, kFlagDigitsMax, kFlagDigits) != 0) {
        return 1;
    }
    destination = ParseLeadingHex(digits);
    return 0;
}

}  // namespace torqlet
