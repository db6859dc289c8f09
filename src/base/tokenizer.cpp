#include "base/tokenizer.h"

namespace torqlet {
namespace {

// Where the cursor goes once a token ran to the end of the text: the next call finds nothing.
char sharedEmptyText[1] = {'\0'};

// Delimiter sets are a few characters long: a plain loop beats the library's set scans here.
bool IsDelimiter(char c, const char* delimiters) {
    for (; *delimiters != '\0'; ++delimiters) {
        if (*delimiters == c)
            return true;
    }
    return false;
}

char* SkipDelimiters(char* at, const char* delimiters) {
    while (*at != '\0' && IsDelimiter(*at, delimiters)) ++at;
    return at;
}

// NextToken, which also tells where the token ends.
char* CutToken(char** cursor, const char* delimiters, char** tokenEnd) {
    if (cursor == nullptr || *cursor == nullptr || **cursor == '\0') {
        return nullptr;
    }
    char* token = SkipDelimiters(*cursor, delimiters);
    if (*token == '\0') {
        *cursor = token;
        return nullptr;
    }
    char* end = token + 1;
    while (*end != '\0' && !IsDelimiter(*end, delimiters)) ++end;
    *tokenEnd = end;
    if (*end == '\0') {
        *cursor = sharedEmptyText;
        return token;
    }
    *end = '\0';
    *cursor = SkipDelimiters(end + 1, delimiters);
    return token;
}

}  // namespace

char* NextToken(char** cursor, const char* delimiters) {
    char* end = nullptr;
    return CutToken(cursor, delimiters, &end);
}

std::string_view NextTokenView(char** cursor, const char* delimiters) {
    char* end = nullptr;
    const char* token = CutToken(cursor, delimiters, &end);
    if (token == nullptr)
        return {};
    return {token, static_cast<std::size_t>(end - token)};
}

}  // namespace torqlet
