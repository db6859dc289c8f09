#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/ascii_text.h"

namespace torqlet {

// Leading-number conversions: white space before the number is skipped, the number is read as far
// as it goes and anything after it is ignored; a text without a leading number gives 0. They never
// depend on the locale and read decimal only (no hexadecimal floats, no "inf" or "nan").

// Optional sign and decimal digits, as atoi; values beyond the 32-bit range are clamped to it.
// Inline below: the readers call it for nearly every field.
std::int32_t ParseLeadingInt(std::string_view text);

// Optional sign, digits, decimal point, exponent, as atof; correctly rounded to double.
// A value beyond the double range becomes the largest finite double of its sign.
double ParseLeadingDouble(std::string_view text);

// ParseLeadingDouble narrowed to float, as a cast of atof's result would be, except that values
// beyond the float range are clamped to the largest finite float so that they can be written back.
// Inline below: the readers call it for nearly every field.
float ParseLeadingFloat(std::string_view text);

// Optional "0x" or "0X", then hexadecimal digits of either case, as strtoul with base 16;
// values beyond 32 bits are clamped to 0xFFFFFFFF.
std::uint32_t ParseLeadingHex(std::string_view text);

// Numbers typed by the user, read strictly: the whole text, blanks at either end dropped, must be
// one decimal number that fits the type, or else there is none, so that a mistyped value is never
// taken as its leading number (or as 0). A decimal comma counts as a decimal point ("1,5" is 1.5).
// ParseTypedFloat takes an optional sign, digits with an optional decimal point or comma (at least
// one digit in all) and an optional exponent ("-2.5e3"), rounded as ParseLeadingFloat rounds; a
// value beyond the float range is none. ParseTypedInt takes an optional sign and digits only, in
// the 32-bit range.
std::optional<float> ParseTypedFloat(std::string_view text);
std::optional<std::int32_t> ParseTypedInt(std::string_view text);

// Appends the float's exact binary value in fixed-point notation with the given number of decimals
// (0 to 9), rounded to nearest with exact ties away from zero ("%.2f" writes 0.125 as 0.13).
// A negative value keeps its sign even when it rounds to zero, as C's fixed formats do.
void AppendFixed(std::string& out, float value, int decimals);
// The same written at `out`, for a writer that builds a line in a buffer of its own: at most
// kFixedTextMax characters. Returns the end of what it wrote.
inline constexpr std::size_t kFixedTextMax = 64;
char* WriteFixed(char* out, float value, int decimals);
std::string FormatFixed(float value, int decimals);

// "%d" and "%x" (lower case); AppendHexUpper is "%X".
void AppendInt(std::string& out, std::int64_t value);
// "%d" written at `out`: at most kIntTextMax characters. Returns the end of what it wrote.
inline constexpr std::size_t kIntTextMax = 20;
char* WriteInt(char* out, std::int64_t value);
void AppendHexLower(std::string& out, std::uint32_t value);
void AppendHexUpper(std::string& out, std::uint32_t value);

namespace number_forms {

inline constexpr double kPlainPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
inline constexpr double kPlainReciprocals[] = {1e-0,  1e-1,  1e-2,  1e-3, 1e-4,  1e-5,
                                               1e-6,  1e-7,  1e-8,  1e-9, 1e-10, 1e-11,
                                               1e-12, 1e-13, 1e-14, 1e-15};

// The digits of a number in the form nearly every number of the game files has: an optional
// sign, at most 15 digits with an optional decimal point among them, and no exponent. False for
// every other form.
struct PlainDecimal {
    // All digits as one integer: exact in a double. Signed, so that it becomes a double in one
    // instruction.
    std::int64_t digits = 0;
    int fractionDigits = 0;
    bool negative = false;
};
// The sign and digits of a plain decimal from `at`, while inText says the text goes on there:
// digits with an optional decimal point among them. Returns where they end; digitCount is how many
// digits there were.
template <typename InText>
inline const char* GatherPlainDecimal(const char* at, InText inText, PlainDecimal& number,
                                      std::ptrdiff_t& digitCount) {
    number = {};
    if (inText(at) && (*at == '-' || *at == '+')) {
        number.negative = *at == '-';
        ++at;
    }
    // Every digit is gathered (a number of too many wraps around unsigned, harmlessly, as it is
    // not taken), and the count is checked once at the end.
    std::uint64_t digits = 0;
    const char* const integerStart = at;
    for (; inText(at) && IsDigit(*at); ++at) {
        digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
    }
    digitCount = at - integerStart;
    if (inText(at) && *at == '.') {
        const char* const fractionStart = ++at;
        for (; inText(at) && IsDigit(*at); ++at) {
            digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
        }
        number.fractionDigits = static_cast<int>(at - fractionStart);
        digitCount += at - fractionStart;
    }
    number.digits = static_cast<std::int64_t>(digits);
    return at;
}

inline bool ReadPlainDecimal(std::string_view text, PlainDecimal& number) {
    const char* const end = text.data() + text.size();
    std::ptrdiff_t digitCount = 0;
    const char* const at = GatherPlainDecimal(
        text.data(), [end](const char* place) { return place != end; }, number, digitCount);
    return digitCount > 0 && digitCount <= 15 &&
           (at == end || !(*at == '.' || *at == 'e' || *at == 'E'));
}

// ReadPlainDecimal for a number at the start of a zero-terminated text whose end is not known yet,
// read up to the first character that belongs to no plain decimal (the terminator is none).
// Returns where the number ends, or null when there is no plain decimal there (no digit, or more
// than 15); what follows it is the caller's to judge.
inline const char* ReadPlainDecimalAt(const char* at, PlainDecimal& number) {
    std::ptrdiff_t digitCount = 0;
    const char* const end = GatherPlainDecimal(
        at, [](const char*) { return true; }, number, digitCount);
    return digitCount > 0 && digitCount <= 15 ? end : nullptr;
}

// The digits and the power of ten are both exact doubles, so one division rounds correctly,
// exactly as ParseLeadingDouble's general reading would.
inline double PlainDecimalValue(const PlainDecimal& number) {
    const double value =
        static_cast<double>(number.digits) / kPlainPowersOfTen[number.fractionDigits];
    return number.negative ? -value : value;
}

// Whether a positive double of the float range lies more than a few of its last bits away from
// every point halfway between two floats. Rounded to float, every double that near it then
// gives the same float.
inline bool FarFromFloatHalfway(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    constexpr std::uint64_t kHalfway = std::uint64_t{1} << 28;  // below a float's last bit
    const std::uint64_t below = bits & ((kHalfway << 1) - 1);
    const std::uint64_t distance = below > kHalfway ? below - kHalfway : kHalfway - below;
    return distance > 8;
}

}  // namespace number_forms

// ParseLeadingFloat for the forms that ReadPlainDecimal does not take.
float ParseLeadingFloatOfAnyForm(std::string_view text);

namespace number_forms {

// The float of a plain decimal, as ParseLeadingFloat gives it: that of the correctly rounded
// double, without waiting for a division. The product with the rounded reciprocal is within 3 of
// the double's last bits of the exact value, and so rounds to the same float unless it lies near
// a halfway point; there the division decides. A plain decimal is far inside the float range: no
// clamping is needed.
inline float PlainDecimalFloat(const PlainDecimal& number) {
    const double product =
        static_cast<double>(number.digits) * kPlainReciprocals[number.fractionDigits];
    if (FarFromFloatHalfway(product)) {
        const float value = static_cast<float>(product);
        return number.negative ? -value : value;
    }
    return static_cast<float>(PlainDecimalValue(number));
}

}  // namespace number_forms

inline float ParseLeadingFloat(std::string_view text) {
    number_forms::PlainDecimal number;
    if (!number_forms::ReadPlainDecimal(text, number))
        return ParseLeadingFloatOfAnyForm(text);
    return number_forms::PlainDecimalFloat(number);
}

// ParseLeadingInt for the texts that the quick way below does not take.
std::int32_t ParseLeadingIntOfAnyForm(std::string_view text);

inline std::int32_t ParseLeadingInt(std::string_view text) {
    // An optional sign and at most 9 digits, right at the start, cannot leave the 32-bit range.
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+'))
        ++at;
    std::int32_t value = 0;
    int digits = 0;
    for (; at != end && *at >= '0' && *at <= '9' && digits < 9; ++at, ++digits) {
        value = value * 10 + (*at - '0');
    }
    if (digits == 0 || (at != end && *at >= '0' && *at <= '9'))
        return ParseLeadingIntOfAnyForm(text);
    return negative ? -value : value;
}

}  // namespace torqlet
