/*
 * Tests of the JSON reader and writer. ReadJson builds one JsonValue tree in which each value has
 * its kind, its text (string bytes, or a number as written), its items or members and the line it
 * starts on; on failure it fills a JsonError with a line and a reason. ReadJsonItems reads the
 * same grammar but passes each item of an outermost array to a callback as soon as it is read.
 * AppendJsonString writes bytes as a JSON string that ReadJson turns back into the same bytes.
 */
#include "exchange/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // The number is kept as the text written, with its trailing zero and exponent, not as a
    // converted value.
    EXPECT_EQ(first.members[1].value.text, "-1900.50e+1");
    EXPECT_EQ(first.members[2].value.kind, JsonValue::Kind::Null);
    EXPECT_EQ(value.items[1].line, 3);
    EXPECT_EQ(value.items[1].members[1].name, "\xE9");  // UTF-8 é is the byte 0xE9 too
}

// The outermost array's items are handed on one by one, as read, and not kept; nested arrays and
// a value of another kind are read as ReadJson reads them; a fault after some items is a fault.
TEST(JsonText, HandsOnTheOutermostItemsOneByOne) {
    const std::string text = "[{\"a\": [1, [2]]},\n 3, \"x\"]";
    JsonValue whole;
    JsonError error;
    ASSERT_TRUE(ReadJson(text, whole, error));
    JsonValue value;
    std::vector<std::string> handed;
    const auto each = [&](JsonValue& item) {
        handed.push_back(std::to_string(item.line) + " " + item.text + " " +
                         std::to_string(item.members.size()));
        // The handed object still holds its nested array [1, [2]] whole, with as many items as the
        // full read gives.
        if (item.kind == JsonValue::Kind::Object) {
            EXPECT_EQ(item.members[0].value.items.size(),
                      whole.items[0].members[0].value.items.size());
        }
    };
    ASSERT_TRUE(ReadJsonItems(text, value, each, error));
    EXPECT_EQ(value.kind, JsonValue::Kind::Array);
    EXPECT_TRUE(value.items.empty());
    EXPECT_EQ(handed, (std::vector<std::string>{"1  1", "2 3 0", "2 x 0"}));

    JsonValue object;
    // An outermost object is read whole and nothing is handed on, so the count stays at 3.
    ASSERT_TRUE(ReadJsonItems("{\"b\": [4]}", object, each, error));
    EXPECT_EQ(object.members.at(0).value.items.size(), 1u);
    EXPECT_EQ(handed.size(), 3u);

    JsonValue broken;
    EXPECT_FALSE(ReadJsonItems("[1, 2, }", broken, each, error));
    EXPECT_EQ(handed.size(), 5u);  // the two items before the fault
    EXPECT_EQ(error.reason, "not a JSON value");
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
