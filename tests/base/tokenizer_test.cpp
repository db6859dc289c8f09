/*
 * Tests the in-place tokenizer through its two entry points, NextToken and NextTokenView. Two
 * helpers drain a copied text through a cursor into strings, and one table of cases runs through
 * both, so a run of delimiters never yields an empty token. Further tests check that NextToken
 * writes a terminator into the buffer, keeps returning nullptr at the end, and returns nullptr for
 * a null cursor or a cursor that points to null.
 */
#include "base/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace torqlet {
namespace {

std::vector<std::string> AllTokens(std::string text, const char* delimiters) {
    std::vector<std::string> tokens;
    // text is taken by value, so the tokenizer may write terminators into this copy without
    // touching the caller's string; cursor moves forward on each call.
    char* cursor = text.data();
    while (const char* token = NextToken(&cursor, delimiters)) {
        tokens.emplace_back(token);
        if (tokens.size() > 100)
            break;  // a tokenizer that never ends must not hang the test
    }
    return tokens;
}

// The same through NextTokenView: each view must end where its token does.
std::vector<std::string> AllTokenViews(std::string text, const char* delimiters) {
    std::vector<std::string> tokens;
    char* cursor = text.data();
    // An empty view ends the loop, so this helper could not report an empty token; the table
    // expects none for either helper.
    for (std::string_view token; !(token = NextTokenView(&cursor, delimiters)).empty();) {
        tokens.emplace_back(token);
        if (tokens.size() > 100)
            break;
    }
    return tokens;
}

TEST(NextToken, SplitsAtRunsOfDelimitersWithoutEmptyTokens) {
    struct Case {
        const char* text;
        const char* delimiters;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"a, ,b", ", ", {"a", "b"}},
        {"  ", " ", {}},
        {"", " ", {}},
        {"x", " ", {"x"}},
        {"  lead\t \ttrail  ", " \t", {"lead", "trail"}},
        {"one two\n", " \t", {"one", "two\n"}},  // the line feed stays in the last token
        {"\n", " \t", {"\n"}},
        {"a,,b,", ",", {"a", "b"}},
    };
    for (const Case& c : cases) {
        // The quoted text is streamed after a failure to name the case that broke.
        EXPECT_EQ(AllTokens(c.text, c.delimiters), c.tokens) << '"' << c.text << '"';
        EXPECT_EQ(AllTokenViews(c.text, c.delimiters), c.tokens) << '"' << c.text << '"';
    }
}

TEST(NextToken, WritesTerminatorsInPlaceAndKeepsReturningNoneAtTheEnd) {
    char text[] = "ab cd";
    char* cursor = text;
    EXPECT_EQ(NextToken(&cursor, " "), text);
    // The delimiter after "ab" has been overwritten with a terminator, so the returned pointer
    // reads as "ab" alone.
    EXPECT_EQ(text[2], '\0');
    EXPECT_EQ(NextToken(&cursor, " "), text + 3);
    EXPECT_EQ(NextToken(&cursor, " "), nullptr);
    // A call after the end still returns nullptr, so a caller that loops past the end stops again.
    EXPECT_EQ(NextToken(&cursor, " "), nullptr);
}

TEST(NextToken, NoCursorGivesNone) {
    EXPECT_EQ(NextToken(nullptr, " "), nullptr);
    char* none = nullptr;
    // A cursor whose own value is null also gives no token.
    EXPECT_EQ(NextToken(&none, " "), nullptr);
}

}  // namespace
}  // namespace torqlet
