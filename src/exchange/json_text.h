#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace torqlet {

// JSON as RFC 8259 has it, read strictly: no comments, no trailing commas, no bare words but true,
// false and null. Texts of the data files are bytes; in JSON each byte is the character of the
// same number (U+0000 to U+00FF), so that any byte goes through a JSON file and back unchanged.

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    int line = 0;      // 1-based line where the value begins
    std::string text;  // String: its bytes; Number: the number as written; Boolean: "true"/"false"
    std::vector<JsonValue> items;     // Array
    std::vector<JsonMember> members;  // Object, in the text's order
};

// Declared apart so that JsonValue holds a vector of a type still incomplete there, as the standard
// allows (a std::pair of JsonValue would need JsonValue complete).
struct JsonMember {
    std::string name;
    JsonValue value;
};

struct JsonError {
    int line = 0;
    std::string reason;
};

// Reads a text that holds exactly one JSON value (a UTF-8 byte order mark at the start is skipped).
// False on the first fault, with its line and reason; a string character beyond U+00FF is one.
bool ReadJson(std::string_view text, JsonValue& value, JsonError& error);

// ReadJson for a text whose value is mostly a long array: each item of the outermost array goes to
// eachItem as soon as it is read, and is not kept (value.items stays empty), so that the array is
// never held whole. A value of another kind is read into value as ReadJson reads it. Items handed
// on before a fault later in the text were read all the same.
bool ReadJsonItems(std::string_view text, JsonValue& value,
                   const std::function<void(JsonValue& item)>& eachItem, JsonError& error);

// Appends the bytes as a JSON string in quotes: quote, backslash and control characters escaped,
// every byte from 0x80 written as \u0080 to \u00FF, so that the output is plain ASCII.
void AppendJsonString(std::string& out, std::string_view bytes);

}  // namespace torqlet
