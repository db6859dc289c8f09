#pragma once

#include <cstddef>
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

// The first character from `at` on that is no delimiter (the terminator, at the latest).
inline char* SkipDelimiters(char* at, const Delimiters& delimiters) {
    while (delimiters.IsDelimiter(*at)) ++at;
    return at;
}

namespace tokenizer_detail {

// Where the cursor goes once a token ran to the end of the text: the next call finds nothing.
inline char emptyText[1] = {'\0'};

// NextToken, which also tells where the token ends. Inline: the readers call it for every field.
inline char* CutToken(char** cursor, const Delimiters& delimiters, char** tokenEnd) {
    if (cursor == nullptr || *cursor == nullptr || **cursor == '\0') {
        return nullptr;
    }
    char* token = SkipDelimiters(*cursor, delimiters);
    if (*token == '\0') {
        *cursor = token;
        return nullptr;
    }
    char* end = token + 1;
    while (delimiters.InToken(*end)) ++end;
    *tokenEnd = end;
    if (*end == '\0') {
        *cursor = emptyText;
        return token;
    }
    *end = '\0';
    *cursor = SkipDelimiters(end + 1, delimiters);
    return token;
}

}  // namespace tokenizer_detail

// The in-place tokenizer that the three readers share. The cursor points into a writable,
// zero-terminated text; a terminator is written after each token. Runs of delimiters never give
// empty tokens. Returns null when only delimiters (or nothing) remain.
inline char* NextToken(char** cursor, const Delimiters& delimiters) {
    char* end = nullptr;
    return tokenizer_detail::CutToken(cursor, delimiters, &end);
}
char* NextToken(char** cursor, const char* delimiters);

// The same token as a view, which knows its length; empty when NextToken gives null.
inline std::string_view NextTokenView(char** cursor, const Delimiters& delimiters) {
    char* end = nullptr;
    const char* token = tokenizer_detail::CutToken(cursor, delimiters, &end);
    if (token == nullptr)
        return {};
    return {token, static_cast<std::size_t>(end - token)};
}
std::string_view NextTokenView(char** cursor, const char* delimiters);

}  // namespace torqlet
