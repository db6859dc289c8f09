#pragma once

#include <string_view>

namespace torqlet {

// The in-place tokenizer that the three readers share. The cursor points into a writable,
// zero-terminated text; a terminator is written after each token. Runs of delimiters never give
// empty tokens. Returns null when only delimiters (or nothing) remain.
char* NextToken(char** cursor, const char* delimiters);

// The same token as a view, which knows its length; empty when NextToken gives null.
std::string_view NextTokenView(char** cursor, const char* delimiters);

}  // namespace torqlet
