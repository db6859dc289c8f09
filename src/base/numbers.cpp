#include "base/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "base/ascii_text.h"

namespace torqlet {
namespace {

bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipSpace(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsCSpace(text[at])) {
        ++at;
    }
    return at;
}

// A fixed-point value scaled by its decimals stays below 2^54, which has 17 digits.
constexpr int kMaxScaledDigits = 17;
constexpr auto kDecimalPowers = [] {
    std::array<std::uint64_t, kMaxScaledDigits> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// Decimal digits of m * 2^shift, for values too large for 64 bits.
std::string LargeIntegerDigits(std::uint64_t m, int shift) {
    std::vector<std::uint32_t> limbs;  // base 1e9, least significant first
    while (m > 0) {
        limbs.push_back(static_cast<std::uint32_t>(m % 1000000000u));
        m /= 1000000000u;
    }
    for (int i = 0; i < shift; ++i) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs) {
            std::uint64_t doubled = std::uint64_t{limb} * 2 + carry;
            limb = static_cast<std::uint32_t>(doubled % 1000000000u);
            carry = static_cast<std::uint32_t>(doubled / 1000000000u);
        }
        if (carry)
            limbs.push_back(carry);
    }
    std::string digits = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        std::string part = std::to_string(limbs[i]);
        digits.append(9 - part.size(), '0');
        digits += part;
    }
    return digits;
}

// Drops the blanks at both ends.
std::string_view TrimSpace(std::string_view text) {
    text.remove_prefix(SkipSpace(text));
    while (!text.empty() && IsCSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Digits from `at` on; returns how many.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at - start;
}

std::size_t SkipSign(std::string_view text, std::size_t at) {
    return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
}

}  // namespace

std::int32_t ParseLeadingIntOfAnyForm(std::string_view text) {
    std::size_t at = SkipSpace(text);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::int64_t magnitude = 0;
    constexpr std::int64_t kCap = std::int64_t{1} << 32;  // beyond every 32-bit result
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        magnitude = std::min(kCap, magnitude * 10 + (text[at] - '0'));
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

namespace {

constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

double ParseLeadingDouble(std::string_view text) {
    if (number_forms::PlainDecimal number; number_forms::ReadPlainDecimal(text, number)) {
        return number_forms::PlainDecimalValue(number);
    }
    std::size_t at = SkipSpace(text);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t start = at;
    std::size_t integerDigits = 0;
    std::size_t fractionDigits = 0;
    // Decimal exponent of the first non-zero digit: tells overflow from underflow.
    long long leadingExponent = 0;
    bool seenNonZero = false;
    // Significant digits as an integer, for the exact fast path below.
    std::uint64_t mantissa = 0;
    int significantDigits = 0;
    const auto addDigit = [&](char digit) {
        if (seenNonZero && ++significantDigits <= 19) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(digit - '0');
        }
    };
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        if (!seenNonZero && text[at] != '0') {
            seenNonZero = true;
            leadingExponent = -static_cast<long long>(integerDigits);  // completed below
        }
        addDigit(text[at]);
        ++integerDigits;
    }
    if (seenNonZero) {
        leadingExponent += static_cast<long long>(integerDigits) - 1;
    }
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && IsDigit(text[at]); ++at) {
            ++fractionDigits;
            if (!seenNonZero && text[at] != '0') {
                seenNonZero = true;
                leadingExponent = -static_cast<long long>(fractionDigits);
            }
            addDigit(text[at]);
        }
    }
    if (integerDigits + fractionDigits == 0) {
        return 0.0;
    }
    long long exponent = 0;
    std::size_t end = at;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t e = at + 1;
        bool negativeExponent = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            negativeExponent = text[e] == '-';
            ++e;
        }
        if (e < text.size() && IsDigit(text[e])) {
            for (; e < text.size() && IsDigit(text[e]); ++e) {
                exponent = std::min(exponent * 10 + (text[e] - '0'), 1000000000LL);
            }
            if (negativeExponent)
                exponent = -exponent;
            end = e;
        }
    }
    // Exact fast path: the value is mantissa * 10^power. A mantissa of at most 15 digits and a
    // power of ten up to 1e22 are both exact doubles, so one multiplication or division rounds
    // correctly.
    const long long power = exponent - static_cast<long long>(fractionDigits);
    if (significantDigits <= 15 && power >= -22 && power <= 22) {
        double value = static_cast<double>(mantissa);
        value = power < 0 ? value / kExactPowers[-power] : value * kExactPowers[power];
        return negative ? -value : value;
    }
    double value = 0.0;
    const auto result =
        std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        const bool overflow = seenNonZero && leadingExponent + exponent > 0;
        value = overflow ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

float ParseLeadingFloatOfAnyForm(std::string_view text) {
    const double value = ParseLeadingDouble(text);
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax)
        return std::numeric_limits<float>::max();
    if (value < -kMax)
        return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

std::uint32_t ParseLeadingHex(std::string_view text) {
    std::size_t at = SkipSpace(text);
    const bool prefixed = at + 2 < text.size() && text[at] == '0' &&
                          (text[at + 1] == 'x' || text[at + 1] == 'X') &&
                          HexDigitValue(text[at + 2]) >= 0;
    if (prefixed) {
        at += 2;
    }
    std::uint64_t value = 0;
    for (; at < text.size() && HexDigitValue(text[at]) >= 0; ++at) {
        value = std::min<std::uint64_t>(value * 16 + HexDigitValue(text[at]), 0xFFFFFFFFu);
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<float> ParseTypedFloat(std::string_view text) {
    std::string number(TrimSpace(text));
    std::size_t at = SkipSign(number, 0);
    std::size_t digits = SkipDigits(number, at);
    if (at < number.size() && (number[at] == '.' || number[at] == ',')) {
        number[at++] = '.';
        digits += SkipDigits(number, at);
    }
    if (digits == 0)
        return std::nullopt;
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        at = SkipSign(number, at + 1);
        if (SkipDigits(number, at) == 0)
            return std::nullopt;
    }
    if (at != number.size())
        return std::nullopt;
    // Halfway between the largest float and 2^128: anything from here on would round to infinity.
    const double kBeyondFloat = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    const double value = ParseLeadingDouble(number);
    if (std::fabs(value) >= kBeyondFloat)
        return std::nullopt;
    return static_cast<float>(value);
}

std::optional<std::int32_t> ParseTypedInt(std::string_view text) {
    text = TrimSpace(text);
    std::size_t at = SkipSign(text, 0);
    const bool negative = at > 0 && text[0] == '-';
    std::int64_t magnitude = 0;
    constexpr std::int64_t kCap = std::int64_t{1} << 32;  // beyond every 32-bit value
    const std::size_t first = at;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        magnitude = std::min(kCap, magnitude * 10 + (text[at] - '0'));
    }
    if (at == first || at != text.size())
        return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

namespace {

// The last `count` digits of `value` written before `end`, two at a time; value keeps the rest.
// Returns where they start. Nearly every number of the game files fits 32 bits, whose divisions
// by a constant take fewer steps than 64-bit ones.
template <typename Unsigned>
inline char* WriteDigitsBackwards(char* end, Unsigned& value, int count) {
    static constexpr char kPairs[] =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243"
        "4445464748495051525354555657585960616263646566676869707172737475767778798081828384858687"
        "888990919293949596979899";
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, kPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return end;
}

// The digits of scaled with the point put before its last `decimals` ones, written before `end`.
template <typename Unsigned>
void WriteScaledDigits(char* end, Unsigned scaled, int digits, int decimals) {
    char* at = WriteDigitsBackwards(end, scaled, decimals);
    if (decimals > 0)
        *--at = '.';
    WriteDigitsBackwards(at, scaled, digits - decimals);
}

// The forms few numbers of the files take, apart from WriteFixed's own path: not a number, an
// infinity, or a whole number of at least 2^23 (a float without bits below its point).
[[gnu::noinline]] char* WriteWholeOrSpecialFixed(char* out, float value, int decimals) {
    const auto put = [&out](std::string_view text) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    };
    if (std::isnan(value)) {
        put("nan");
        return out;
    }
    if (std::signbit(value)) {
        *out++ = '-';
    }
    if (std::isinf(value)) {
        put("inf");
        return out;
    }
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint64_t mantissa = (bits & 0x7FFFFF) | 0x800000;
    const int exponent = static_cast<int>((bits >> 23) & 0xFF) - 150;
    // Its digits, then zeros after the point.
    if (exponent < 40) {
        out = std::to_chars(out, out + 24, static_cast<std::int64_t>(mantissa << exponent)).ptr;
    } else {
        put(LargeIntegerDigits(mantissa, exponent));
    }
    if (decimals > 0) {
        // Nine zeros at once, a copy of a known length; only `decimals` of them count.
        *out++ = '.';
        std::memcpy(out, "000000000", 9);
        out += decimals;
    }
    return out;
}

}  // namespace

char* WriteFixed(char* out, float value, int decimals) {
    decimals = std::clamp(decimals, 0, 9);
    // |value| = mantissa * 2^exponent exactly, with a mantissa of at most 24 bits, taken from the
    // float's own bits.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t biasedExponent = (bits >> 23) & 0xFF;
    if (biasedExponent >= 150)
        return WriteWholeOrSpecialFixed(out, value, decimals);
    if (bits >> 31)
        *out++ = '-';
    const std::uint64_t fraction = bits & 0x7FFFFF;
    const std::uint64_t mantissa = biasedExponent == 0 ? fraction : fraction | 0x800000;
    const int exponent = biasedExponent == 0 ? -149 : static_cast<int>(biasedExponent) - 150;

    // scaled = |value| * 10^decimals, rounded with exact ties away from zero.
    const int shift = -exponent;
    const std::uint64_t numerator = mantissa * kDecimalPowers[decimals];  // below 2^54
    std::uint64_t scaled = 0;
    if (shift < 64) {
        scaled = numerator >> shift;
        const std::uint64_t remainder = numerator & ((std::uint64_t{1} << shift) - 1);
        if (remainder >= (std::uint64_t{1} << (shift - 1))) {
            ++scaled;
        }
    }
    // The digits of scaled, at least one before the point, with the point put in among them,
    // written straight into place from the last one on.
    int digits = decimals + 1;
    while (digits < kMaxScaledDigits && scaled >= kDecimalPowers[digits]) ++digits;
    char* const end = out + digits + (decimals > 0 ? 1 : 0);
    if (scaled <= UINT32_MAX) {
        WriteScaledDigits(end, static_cast<std::uint32_t>(scaled), digits, decimals);
    } else {
        WriteScaledDigits(end, scaled, digits, decimals);
    }
    return end;
}

void AppendFixed(std::string& out, float value, int decimals) {
    char text[kFixedTextMax];
    out.append(text, static_cast<std::size_t>(WriteFixed(text, value, decimals) - text));
}

std::string FormatFixed(float value, int decimals) {
    std::string text;
    AppendFixed(text, value, decimals);
    return text;
}

void AppendInt(std::string& out, std::int64_t value) {
    char buffer[kIntTextMax];
    // With a length: the iterator form of append goes through replace.
    out.append(buffer, static_cast<std::size_t>(WriteInt(buffer, value) - buffer));
}

char* WriteInt(char* out, std::int64_t value) {
    return std::to_chars(out, out + kIntTextMax, value).ptr;
}

void AppendHexLower(std::string& out, std::uint32_t value) {
    char buffer[12];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
    (void)error;
    out.append(buffer, static_cast<std::size_t>(end - buffer));
}

void AppendHexUpper(std::string& out, std::uint32_t value) {
    const std::size_t start = out.size();
    AppendHexLower(out, value);
    for (std::size_t i = start; i < out.size(); ++i) {
        if (out[i] >= 'a' && out[i] <= 'f')
            out[i] = static_cast<char>(out[i] - 'a' + 'A');
    }
}

}  // namespace torqlet
