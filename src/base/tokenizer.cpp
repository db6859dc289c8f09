#include "base/tokenizer.h"

namespace torqlet {
namespace {

// Where the cursor goes once a token ran to the end of the text: the next call finds nothing.
char sharedEmptyText[1] = {'\0'};

char* SkipDelimiters(char* at, const Delimiters& delimiters) {
    while (delimiters.IsDelimiter(*at)) ++at;
    return at;
}

// NextToken, which also tells where the token ends.
char* CutToken(char** cursor, const Delimiters& delimiters, char** tokenEnd) {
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
        *cursor = sharedEmptyText;
        return token;
    }
    *end = '\0';
    *cursor = SkipDelimiters(end + 1, delimiters);
    return token;
}

}  // namespace

char* NextToken(char** cursor, const Delimiters& delimiters) {
    char* end = nullptr;
    return CutToken(cursor, delimiters, &end);
}

char* NextToken(char** cursor, const char* delimiters) {
    return NextToken(cursor, Delimiters(delimiters));
}

std::string_view NextTokenView(char** cursor, const Delimiters& delimiters) {
    char* end = nullptr;
    const char* token = CutToken(cursor, delimiters, &end);
    if (token == nullptr)
        return {};
    return {token, static_cast<std::size_t>(end - token)};
}

std::string_view NextTokenView(char** cursor, const char* delimiters) {
    return NextTokenView(cursor, Delimiters(delimiters));
}

}  // namespace torqlet
