#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torqlet {

// Text questions that the three readers and the CLI share. ASCII only: the locale never decides.

// Compares two texts, treating ASCII letters of either case as equal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Orders two texts as if ASCII letters were all lower case.
bool LessIgnoringCase(std::string_view a, std::string_view b);

// True when the text holds nothing but blanks, tabs and line ends (or nothing at all).
bool IsBlank(std::string_view text);

// "33 fields needed, 20 found": why a line with too few fields was not read.
std::string FieldsNeededText(int needed, std::size_t found);

}  // namespace torqlet
