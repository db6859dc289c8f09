#pragma once

#include <string_view>

namespace torqlet {

// A set of delimiter characters, built once (while compiling, for the readers' sets) so that the
// tokenizer tells a delimiter, the terminator and a token's character apart in one look-up.
class Delimiters {
  public:
    constexpr explicit Delimiters(std::string_view characters) : kinds_{} {
        kinds_[0] = kTerminator;
        for (const char c : characters) {
            if (c != '\0')
                kinds_[static_cast<unsigned char>(c)] = kDelimiter;
        }
    }

    constexpr bool IsDelimiter(char c) const { return Kind(c) == kDelimiter; }
    // Neither a delimiter nor the terminator.
    constexpr bool InToken(char c) const { return Kind(c) == kTokenCharacter; }

  private:
    enum : unsigned char { kTokenCharacter, kDelimiter, kTerminator };
    constexpr unsigned char Kind(char c) const { return kinds_[static_cast<unsigned char>(c)]; }

    unsigned char kinds_[256];
};

// The in-place tokenizer that the three readers share. The cursor points into a writable,
// zero-terminated text; a terminator is written after each token. Runs of delimiters never give
// empty tokens. Returns null when only delimiters (or nothing) remain.
char* NextToken(char** cursor, const Delimiters& delimiters);
char* NextToken(char** cursor, const char* delimiters);

// The same token as a view, which knows its length; empty when NextToken gives null.
std::string_view NextTokenView(char** cursor, const Delimiters& delimiters);
std::string_view NextTokenView(char** cursor, const char* delimiters);

}  // namespace torqlet
