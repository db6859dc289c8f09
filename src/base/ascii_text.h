#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torqlet {

// Text questions that the three readers and the CLI share. ASCII only: the locale never decides.

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a hexadecimal digit of either case, or -1.
inline int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Compares two texts, treating ASCII letters of either case as equal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Orders two texts as if ASCII letters were all lower case.
bool LessIgnoringCase(std::string_view a, std::string_view b);

// True when the text holds nothing but blanks, tabs and line ends (or nothing at all).
bool IsBlank(std::string_view text);

// "33 fields needed, 20 found": why a line with too few fields was not read.
std::string FieldsNeededText(int needed, std::size_t found);

}  // namespace torqlet
