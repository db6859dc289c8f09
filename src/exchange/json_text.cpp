#include "exchange/json_text.h"

#include <cstdint>

#include "base/ascii_text.h"

namespace torqlet {
namespace {

constexpr int kMostNesting = 256;  // deeper input is refused rather than risk the stack
constexpr char kHexDigits[] = "0123456789abcdef";

class JsonReader {
  public:
    explicit JsonReader(std::string_view text,
                        const std::function<void(JsonValue&)>* eachOuterItem = nullptr)
        : text_(text), eachOuterItem_(eachOuterItem) {
        // Only a mark at the very start of the text is skipped.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF")
            at_ = 3;
    }

    bool Read(JsonValue& value, JsonError& error) {
        if (!ReadValue(value, 0))
            return Failed(error);
        SkipSpace();
        // Only whitespace may follow the single value, so "1 2" fails here after reading 1.
        if (at_ < text_.size()) {
            Fail("text after the end of the JSON value");
            return Failed(error);
        }
        return true;
    }

  private:
    bool Failed(JsonError& error) const {
        error = error_;
        return false;
    }

    // Returns false so that a caller can write return Fail(...). The line recorded is line_ at the
    // fault, not the line where the value began.
    bool Fail(std::string reason) {
        error_ = {line_, std::move(reason)};
        return false;
    }

    void SkipSpace() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            // Lines are counted only here. ReadString refuses raw control characters, so an LF can
            // occur only between tokens.
            if (c == '\n')
                ++line_;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++at_;
        }
    }

    // Skips whitespace first. On a mismatch the cursor is left after the whitespace.
    bool Take(char expected) {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == expected) {
            ++at_;
            return true;
        }
        return false;
    }

    bool ReadValue(JsonValue& value, int depth) {
        SkipSpace();
        // The line is taken after the whitespace, so it is the line of the value's first
        // character.
        value.line = line_;
        if (at_ >= text_.size())
            return Fail("the text ends where a value should be");
        // The outermost value has depth 0 and each array or object adds one. Values down to depth
        // 256 are read, and a 258th level of nesting is refused.
        if (depth > kMostNesting)
            return Fail("arrays and objects nested too deeply");
        const char c = text_[at_];
        if (c == '{')
            return ReadObject(value, depth);
        if (c == '[')
            return ReadArray(value, depth);
        if (c == '"') {
            value.kind = JsonValue::Kind::String;
            return ReadString(value.text);
        }
        if (c == '-' || IsDigit(c))
            return ReadNumber(value);
        // The words are matched as a prefix only. "[nullx]" reads null and then fails on the x as
        // a missing ',' or ']'.
        for (const char* word : {"true", "false", "null"}) {
            const std::string_view w(word);
            if (text_.substr(at_, w.size()) == w) {
                at_ += w.size();
                value.kind = w == "null" ? JsonValue::Kind::Null : JsonValue::Kind::Boolean;
                // A Boolean keeps its word as its text; null leaves the text empty.
                value.text = w == "null" ? "" : word;
                return true;
            }
        }
        return Fail("not a JSON value");
    }

    bool ReadObject(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Object;
        ++at_;
        // An empty object is accepted only right after the brace. After each comma a quoted member
        // name is required, so a trailing comma fails.
        if (Take('}'))
            return true;
        do {
            SkipSpace();
            JsonMember member;
            if (at_ >= text_.size() || text_[at_] != '"')
                return Fail("expected a member name in quotes");
            if (!ReadString(member.name))
                return false;
            if (!Take(':'))
                return Fail("expected ':' after the member name");
            if (!ReadValue(member.value, depth + 1))
                return false;
            // Members are kept in the text's order, and repeated names are all kept.
            value.members.push_back(std::move(member));
        } while (Take(','));
        return Take('}') || Fail("expected ',' or '}' in an object");
    }

    bool ReadArray(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Array;
        ++at_;
        if (Take(']'))
            return true;
        do {
            JsonValue item;
            if (!ReadValue(item, depth + 1))
                return false;
            // Only items of an outermost array (depth 0) go to the callback, each handed over by
            // reference and then dropped. Arrays nested inside are stored as usual.
            if (depth == 0 && eachOuterItem_) {
                (*eachOuterItem_)(item);
            } else {
                value.items.push_back(std::move(item));
            }
        } while (Take(','));
        return Take(']') || Fail("expected ',' or ']' in an array");
    }

    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    bool ReadNumber(JsonValue& value) {
        const std::size_t start = at_;
        if (text_[at_] == '-')
            ++at_;
        // A leading zero ends the integer part, so "01" reads 0 and then fails on the 1 as
        // trailing text or as a missing separator.
        if (at_ < text_.size() && text_[at_] == '0') {
            ++at_;
        } else if (!SkipDigits()) {
            return Fail("a number needs a digit after its sign");
        }
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (!SkipDigits())
                return Fail("a number needs a digit after its decimal point");
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
                ++at_;
            if (!SkipDigits())
                return Fail("a number needs a digit in its exponent");
        }
        value.kind = JsonValue::Kind::Number;
        // The number is kept as written, with no conversion, so "-0.50e+3" keeps all eight of its
        // characters.
        value.text.assign(text_.substr(start, at_ - start));
        return true;
    }

    bool SkipDigits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
        return at_ > start;
    }

    bool ReadString(std::string& bytes) {
        ++at_;
        for (;;) {
            if (at_ >= text_.size())
                return Fail("a string is never closed");
            const unsigned char c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            // Raw bytes below 0x20 are refused, LF among them, so a string never spans lines.
            if (c < 0x20)
                return Fail("a control character inside a string must be escaped");
            std::uint32_t code = 0;
            if (c == '\\') {
                if (!ReadEscape(code))
                    return false;
            } else if (!ReadUtf8(code)) {
                return false;
            }
            // Each decoded character must fit in one byte. UTF-8 C3 A9 decodes to 0xE9 and is
            // stored as that single byte, while U+20AC is refused.
            if (code > 0xFF)
                return Fail("a character beyond U+00FF: the data files hold 8-bit text");
            bytes += static_cast<char>(code);
        }
    }

    bool ReadEscape(std::uint32_t& code) {
        // The backslash is at at_ and the escape letter at at_ + 1. A backslash as the last byte
        // means the string is never closed.
        if (at_ + 1 >= text_.size())
            return Fail("a string is never closed");
        const char c = text_[at_ + 1];
        at_ += 2;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                code = static_cast<unsigned char>(c);
                return true;
            case 'b':
                code = '\b';
                return true;
            case 'f':
                code = '\f';
                return true;
            case 'n':
                code = '\n';
                return true;
            case 'r':
                code = '\r';
                return true;
            case 't':
                code = '\t';
                return true;
            case 'u':
                return ReadHex4(code);
            default:
                return Fail(std::string("unknown escape '\\") + c + "' in a string");
        }
    }

    // Surrogates are left whole: they stand for characters beyond U+FFFF, which are refused anyway.
    bool ReadHex4(std::uint32_t& code) {
        code = 0;
        for (int i = 0; i < 4; ++i) {
            // The four digits build the value most significant first: digits 0, 0, 14 and 9 give
            // ((0*16+0)*16+14)*16+9 = 233.
            const int digit = at_ < text_.size() ? HexDigitValue(text_[at_]) : -1;
            if (digit < 0)
                return Fail("\\u needs four hexadecimal digits");
            code = code * 16 + static_cast<std::uint32_t>(digit);
            ++at_;
        }
        return true;
    }

    bool ReadUtf8(std::uint32_t& code) {
        const unsigned char lead = static_cast<unsigned char>(text_[at_]);
        int continuation = 0;
        // Lead bytes 80 to C1 and F5 to FF are refused at once. C0 and C1 could only begin
        // overlong forms.
        if (lead < 0x80) {
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            code = lead & 0x1Fu;
            continuation = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            code = lead & 0x0Fu;
            continuation = 2;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            code = lead & 0x07u;
            continuation = 3;
        } else {
            return Fail("text that is not UTF-8");
        }
        ++at_;
        for (int i = 0; i < continuation; ++i, ++at_) {
            const unsigned char next =
                at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : 0;
            // A byte missing at the end of the text reads as 0, which fails the continuation test
            // like any other wrong byte.
            if ((next & 0xC0u) != 0x80u)
                return Fail("text that is not UTF-8");
            code = (code << 6) | (next & 0x3Fu);
        }
        constexpr std::uint32_t kLeastOfLength[] = {0, 0x80, 0x800, 0x10000};
        // Overlong forms are refused: E0 80 80 decodes to 0, below 0x800, the least code a
        // three-byte form may carry. Codes above 0xFF, surrogates and those beyond U+10FFFF
        // included, are refused afterwards by ReadString.
        if (code < kLeastOfLength[continuation])
            return Fail("text that is not UTF-8");
        return true;
    }

    std::string_view text_;
    // Null for ReadJson. Otherwise it points at the caller's function, which must outlive the
    // reader.
    const std::function<void(JsonValue&)>* eachOuterItem_;
    std::size_t at_ = 0;
    int line_ = 1;
    // Holds the first fault. Each Fail is followed by false returned up the whole chain of calls,
    // so no later Fail overwrites it.
    JsonError error_;
};

}  // namespace

bool ReadJson(std::string_view text, JsonValue& value, JsonError& error) {
    return JsonReader(text).Read(value, error);
}

bool ReadJsonItems(std::string_view text, JsonValue& value,
                   const std::function<void(JsonValue& item)>& eachItem, JsonError& error) {
    return JsonReader(text, &eachItem).Read(value, error);
}

void AppendJsonString(std::string& out, std::string_view bytes) {
    out += '"';
    for (char c : bytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Quote and backslash get a backslash; '/' is written as it stands.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            out += "\\u00";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace torqlet
