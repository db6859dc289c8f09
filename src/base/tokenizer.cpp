/*
 * Builds the Delimiters table on each call, then uses the inline tokenizer.
 */
#include "base/tokenizer.h"

namespace torqlet {

char* NextToken(char** cursor, const char* delimiters) {
    return NextToken(cursor, Delimiters(delimiters));
}

std::string_view NextTokenView(char** cursor, const char* delimiters) {
    return NextTokenView(cursor, Delimiters(delimiters));
}

}  // namespace torqlet
