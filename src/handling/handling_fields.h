#pragma once

#include <cstdint>

namespace torqlet {

// Field readers of the handling reader. Each takes exactly one token from the cursor (blanks and
// tabs separate tokens) and returns 0 on success and 1 on failure, so that the failures of a line
// can be summed; the destination is left alone on failure.

// A token of 1 to maxLength characters, each one of allowed if allowed is given; copied with its
// terminator, so the destination holds at least maxLength + 1 bytes.
int ReadTextField(char** cursor, char* destination, int maxLength, const char* allowed = nullptr);
int ReadNumberField(char** cursor, float& destination);
int ReadIntegerField(char** cursor, std::int32_t& destination);
// A token of exactly one character of the set.
int ReadCharField(char** cursor, char& destination, const char* set);
// A token of exactly "0" or "1".
int ReadSwitchField(char** cursor, std::int32_t& destination);
// 1 to 7 digits of "0123456789ABCDEF", read as hexadecimal.
int ReadFlagsField(char** cursor, std::uint32_t& destination);

// The delimiters of every handling line: a blank and a tab.
inline constexpr const char* kHandlingDelimiters = " \t";
inline constexpr const char* kFlagDigits = "0123456789ABCDEF";
inline constexpr int kFlagDigitsMax = 7;

}  // namespace torqlet
