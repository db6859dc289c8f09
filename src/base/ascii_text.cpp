/*
 * Comparisons lower only A to Z, one byte at a time, so no locale or multibyte rule takes part.
 */
#include "base/ascii_text.h"

#include <algorithm>

namespace torqlet {
namespace {

unsigned char LowerAscii(char c) {
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

}  // namespace

// The size test comes first because std::equal with three iterators assumes b is at least as long
// as a.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

// Bytes compare as unsigned, as std::string's own order does.
bool LessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return LowerAscii(x) < LowerAscii(y);
    });
}

// Empty text has nothing to find, so the result is npos and the answer is true.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string FieldsNeededText(int needed, std::size_t found) {
    return std::to_string(needed) + " fields needed, " + std::to_string(found) + " found";
}

}  // namespace torqlet
