#include "exchange/json_text.h"

#include <gtest/gtest.h>

namespace torqlet {
namespace {

TEST(JsonText, ReadsValuesKeepingNumberTextsAndLines) {
    const std::string text =
        "[\n"
        "  {\"Identifier\": \"A\\u00e9\\\"\\n\", \"fMass\": -1900.50e+1, \"x\": null},\n"
        "  {\"b\": [true, false, 0], \"\xC3\xA9\": {}}\n"
        "]\n";
    JsonValue value;
    JsonError error;
    ASSERT_TRUE(ReadJson(text, value, error)) << error.line << ": " << error.reason;
    ASSERT_EQ(value.kind, JsonValue::Kind::Array);
    ASSERT_EQ(value.items.size(), 2u);
    const JsonValue& first = value.items[0];
    EXPECT_EQ(first.line, 2);
    ASSERT_EQ(first.members.size(), 3u);
    EXPECT_EQ(first.members[0].value.text, "A\xE9\"\n");  // U+00E9 is the byte 0xE9
    EXPECT_EQ(first.members[1].value.kind, JsonValue::Kind::Number);
    EXPECT_EQ(first.members[1].value.text, "-1900.50e+1");
    EXPECT_EQ(first.members[2].value.kind, JsonValue::Kind::Null);
    EXPECT_EQ(value.items[1].line, 3);
    EXPECT_EQ(value.items[1].members[1].name, "\xE9");  // UTF-8 é is the byte 0xE9 too
}

TEST(JsonText, RefusesWhatIsNotStrictJson) {
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"[1,]", 1},      {"[1\n,\n02]", 3},    {"{\"a\" 1}", 1},  {"[1] x", 1},
        {"[\"\\x\"]", 1}, {"[\"\\u20AC\"]", 1}, {"[\"\xFF\"]", 1}, {"[\"\xE0\x80\x80\"]", 1},
        {"[.5]", 1},      {"[1.]", 1},          {"[-]", 1},        {"[\"a\nb\"]", 1},
        {"// c\n[]", 1},  {"[nul]", 1},         {"", 1},           {"[\"open", 1},
    };
    for (const auto& c : cases) {
        JsonValue value;
        JsonError error;
        EXPECT_FALSE(ReadJson(c.text, value, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_FALSE(error.reason.empty());
    }
    // Deep nesting is refused, not followed down the stack.
    JsonValue value;
    JsonError error;
    EXPECT_FALSE(ReadJson(std::string(100000, '['), value, error));
}

TEST(JsonText, StringsAreWrittenAsAsciiAndReadBackAsTheSameBytes) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    std::string text;
    AppendJsonString(text, bytes);
    for (char c : text) {
        EXPECT_TRUE(c >= 0x20 && c < 0x7F);
    }
    EXPECT_NE(text.find("\\u00ff"), std::string::npos);
    EXPECT_NE(text.find("\\\""), std::string::npos);
    JsonValue value;
    JsonError error;
    ASSERT_TRUE(ReadJson(text, value, error)) << error.reason;
    EXPECT_EQ(value.text, bytes);
}

}  // namespace
}  // namespace torqlet
