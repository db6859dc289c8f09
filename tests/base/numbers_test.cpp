/*
 * Tests the number parsers and formatters of numbers.h. The "leading" parsers read the longest
 * number at the start of a text and clamp what overflows. The "typed" parsers accept a whole text
 * as one number or give nothing. The append functions write decimal, fixed-point and hexadecimal
 * text. Most tests are tables run through one function, printing the input on failure, and two
 * random tests check rounding against std::from_chars.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace torqlet {
namespace {

// Spaces and tabs are skipped, then an optional sign and digits, stopping at the first other byte;
// no digit gives 0, so "0x10" reads as 0, and a value past 32 bits clamps, e.g. "2147483648" to
// the int32 maximum.
TEST(ParseLeadingInt, ReadsSignAndDigitsAndClampsTo32Bits) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"42abc", 42},
        {"  -17", -17},
        {"\t+5", 5},
        {"7\n", 7},
        {"12.9", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"- 5", 0},
        {"0x10", 0},
        {"2147483647", 2147483647},
        {"2147483648", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-2147483649", std::numeric_limits<std::int32_t>::min()},
        {"99999999999999999999999", std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseLeadingInt(c.text), c.value) << '"' << c.text << '"';
    }
}

// Only decimal forms count: inf, nan and hex give 0, an exponent without digits is dropped ("1e+"
// is 1), overflow clamps to plus or minus DBL_MAX instead of infinity, and "1000e-325" keeps the
// subnormal 1e-322.
TEST(ParseLeadingDouble, ReadsDecimalNumbersOnly) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1e5x", 1e5},
        {" -2.5", -2.5},
        {"+.5", 0.5},
        {"5.", 5.0},
        {"2.5e-1", 0.25},
        {"1.5e+2x", 150.0},  // an exponent may carry its sign
        {"1e", 1.0},
        {"1e+", 1.0},
        {"3E2", 300.0},
        {"0.1\n", 0.1},
        {".", 0.0},
        {"e5", 0.0},
        {"-", 0.0},
        {"inf", 0.0},
        {"-infinity", 0.0},
        {"nan", 0.0},
        {"0x1A", 0.0},
        {"0x1p3", 0.0},
        {"1e400", DBL_MAX},
        {"-1e400", -DBL_MAX},
        {"1.8e308", DBL_MAX},
        {"0.0000001e400", DBL_MAX},
        {"100000e-400", 0.0},
        {"1000e-325", 1e-322},
        {"1e-400", 0.0},
        {"4.9e-324", std::numeric_limits<double>::denorm_min()},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseLeadingDouble(c.text), c.value) << '"' << c.text << '"';
    }
    // EXPECT_EQ cannot tell -0.0 from 0.0, so the sign bit of "-0" is checked on its own.
    EXPECT_TRUE(std::signbit(ParseLeadingDouble("-0")));
}

// The short numbers of real files take an exact shortcut; it must agree with full conversion.
TEST(ParseLeadingDouble, AgreesWithCorrectRoundingOnManyShortNumbers) {
    // A fixed seed gives the same 20000 texts on every run, so a failing text can be reproduced.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int digits = 1 + static_cast<int>(random() % 18);
        // A point position equal to the digit count is never reached in the loop, giving an
        // integer; position 0 gives a leading point, e.g. ".123".
        const int point = static_cast<int>(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 3 == 0) {
            // The exponent runs from -30 to 29.
            text += 'e' + std::to_string(static_cast<int>(random() % 60) - 30);
        }
        double expected = 0;
        // std::from_chars rounds correctly and serves as the reference value.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        // ASSERT stops at the first mismatch, printing one text rather than thousands.
        ASSERT_EQ(ParseLeadingDouble(text), expected) << text;
    }
}

// The double is clamped to plus or minus FLT_MAX, so 3.5e38 and 1e400 both give FLT_MAX, while
// 1e-50 underflows to 0.
TEST(ParseLeadingFloat, GoesThroughDoubleAndClampsToTheFloatRange) {
    EXPECT_EQ(ParseLeadingFloat("0.1"), 0.1f);
    EXPECT_EQ(ParseLeadingFloat("-0.15"), -0.15f);
    EXPECT_EQ(ParseLeadingFloat("3.5e38"), FLT_MAX);
    EXPECT_EQ(ParseLeadingFloat("-1e39"), -FLT_MAX);
    EXPECT_EQ(ParseLeadingFloat("1e400"), FLT_MAX);
    EXPECT_EQ(ParseLeadingFloat("1e-50"), 0.0f);
    // Just below the midpoint of two floats: straight to float gives the lower one, but the
    // double nearest to it is the midpoint itself, which then rounds to the even (upper) float.
    EXPECT_EQ(ParseLeadingFloat("1.00000017881393432617187499"), 1.0000002384185791015625f);
}

// Plain decimals go to float a quicker way than through the division of the exact double; they
// must give the float of the correctly rounded double, above all the decimals nearest to halfway
// between two floats, where double rounding decides.
TEST(ParseLeadingFloat, QuickWayGivesTheFloatOfTheRoundedDouble) {
    // Fixed texts with ties: 16777217 lies halfway between the floats 16777216 and 16777218, and
    // must round to the even one.
    std::vector<std::string> texts = {"16777217", "16777219", "-33554434", "0", "-0.0", "7."};
    std::mt19937 random(11);
    // The exponent of 2 spans -12 to 30, so the floats tested range from about 0.00024 to about
    // 1.07e9.
    std::uniform_real_distribution<float> magnitude(-12.0f, 30.0f);
    char buffer[64];
    for (int i = 0; i < 100000; ++i) {
        // Halfway between a float and the next, written with as many digits as the quick way takes.
        const float below = std::exp2(magnitude(random));
        // Two neighbouring floats differ in their last of 24 bits, so their sum over two fits in a
        // double exactly.
        const double halfway = (static_cast<double>(below) + std::nextafter(below, FLT_MAX)) / 2;
        // For 1500.5, log10 gives 3.17, so 4 integer digits, 11 decimals and 15 digits in all;
        // below 1 the leading "0" takes one digit, leaving 13 decimals.
        const int integerDigits = halfway < 1 ? 1 : 1 + static_cast<int>(std::log10(halfway));
        const int decimals = std::max(0, 15 - integerDigits - (halfway < 1 ? 1 : 0));
        // Fixed notation with this precision rounds the halfway value to the digits the text
        // keeps, so it may land on either side of the tie.
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, halfway,
                                           std::chars_format::fixed, decimals);
        texts.emplace_back(buffer, written.ptr);
        // And any plain decimal.
        std::string text = random() % 2 ? "-" : "";
        // Random plain decimals of 1 to 15 digits, half of them negative.
        const int digits = 1 + static_cast<int>(random() % 15);
        const int point = static_cast<int>(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        double exact = 0;
        // The magnitude is parsed and the sign applied afterwards, so "-0.0" expects negative
        // zero.
        std::from_chars(text.data() + (text[0] == '-'), text.data() + text.size(), exact);
        // The correctly rounded double is rounded again to float, which is the result the quick
        // way must match.
        const float expected = static_cast<float>(text[0] == '-' ? -exact : exact);
        // Bit patterns are compared so that 0.0f and -0.0f count as different.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(ParseLeadingFloat(text)),
                  std::bit_cast<std::uint32_t>(expected))
            << text;
    }
}

// An optional 0x or 0X, then hex digits in either case; "0x" or "0xg" alone give 0, and more than
// 8 digits clamp to 0xFFFFFFFF.
TEST(ParseLeadingHex, ReadsAnOptionalPrefixAndEitherCase) {
    struct Case {
        const char* text;
        std::uint32_t value;
    };
    const Case cases[] = {
        {"0x1F", 0x1F},
        {"1f", 0x1F},
        {"  0Xab", 0xAB},
        {"zz", 0},
        {"0x", 0},
        {"0xg", 0},
        {"12345678", 0x12345678},
        {"2\n", 2},
        {"8023 ", 0x8023},
        {"FFFFFFFF", 0xFFFFFFFF},
        {"123456789", 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseLeadingHex(c.text), c.value) << '"' << c.text << '"';
    }
}

// What the user types into a number field: the whole text is one number, or there is none.
TEST(ParseTypedFloat, TakesOnlyAWholeNumberWithAPointOrAComma) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // A comma is a decimal point, so "1,234.5" has two and is refused; an underflow such as
    // "1e-50" is taken as 0, but a value rounding past FLT_MAX is refused.
    const Case cases[] = {
        {"1.5", 1.5f},
        {"1,5", 1.5f},
        {"  -2.5e3\t", -2500.0f},
        {"+.5", 0.5f},
        {",25", 0.25f},
        {"5.", 5.0f},
        {"0", 0.0f},
        {"1E-2", 0.01f},
        {"2.5e+2", 250.0f},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1e-50", 0.0f},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5kg", std::nullopt},
        {"1 2", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,234.5", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {",", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"3.40282357e38", std::nullopt},  // rounds beyond the float range: it cannot be stored
        {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseTypedFloat(c.text), c.value) << '"' << c.text << '"';
    }
}

// Unlike ParseLeadingInt, a value outside 32 bits is refused instead of clamped, and any trailing
// byte but white space refuses the text.
TEST(ParseTypedInt, TakesOnlyWholeIntegersInThe32BitRange) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"42", 42},
        {" -17 ", -17},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"", std::nullopt},
        {"2.9", std::nullopt},
        {"5,0", std::nullopt},
        {"12abc", std::nullopt},
        {"abc", std::nullopt},
        {"- 5", std::nullopt},
        {"1e3", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseTypedInt(c.text), c.value) << '"' << c.text << '"';
    }
}

// Rounding goes by the float's exact binary value: 0.125f is exact, so its tie goes away from zero
// to "0.13"; 2.675f is stored just below 2.675, giving "2.67"; a negative value that rounds to
// zero keeps its minus sign.
TEST(AppendFixed, RoundsTheExactValueHalfAwayFromZero) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.25f, 1, "0.3"},
        {-0.25f, 1, "-0.3"},
        {0.125f, 2, "0.13"},
        {-0.125f, 2, "-0.13"},
        {0.0625f, 3, "0.063"},
        {900.56f, 1, "900.6"},
        {0.123456f, 4, "0.1235"},
        {2.675f, 2, "2.67"},  // the float lies just below the tie
        {0.5f, 0, "1"},
        {2.5f, 0, "3"},
        {-2.5f, 0, "-3"},
        {-0.001f, 2, "-0.00"},
        {-0.0f, 2, "-0.00"},
        {0.0f, 5, "0.00000"},
        {1900.0f, 1, "1900.0"},
        {20000.0f, 2, "20000.00"},
        {0.1f, 9, "0.100000001"},
        {1e-5f, 5, "0.00001"},
        {4e-6f, 5, "0.00000"},
        {6e-6f, 5, "0.00001"},
        {std::numeric_limits<float>::denorm_min(), 9, "0.000000000"},
        {-std::numeric_limits<float>::denorm_min(), 2, "-0.00"},
        {123456789.0f, 2, "123456792.00"},
        {16777215.5f, 1, "16777216.0"},  // 2^24 - 0.5 is not a float: it is 16777216
        {1099511627776.0f, 1, "1099511627776.0"},
        {1180591620717411303424.0f, 2, "1180591620717411303424.00"},
        {FLT_MAX, 2, "340282346638528859811704183484516925440.00"},
        {-FLT_MAX, 0, "-340282346638528859811704183484516925440"},
        {999.9999f, 3, "1000.000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " @" << c.decimals;
    }
}

// The text is appended after what the string already holds.
TEST(AppendFixed, AppendsToWhatIsThere) {
    std::string out = "x=";
    AppendFixed(out, 1.5f, 1);
    EXPECT_EQ(out, "x=1.5");
}

// Hexadecimal has no prefix and no leading zeros, and zero prints as "0"; the decimal case covers
// the int32 minimum.
TEST(AppendIntegers, DecimalAndHexadecimal) {
    std::string out;
    AppendInt(out, -2147483648LL);
    out += ' ';
    AppendInt(out, 0);
    out += ' ';
    AppendHexLower(out, 0x9a00);
    out += ' ';
    AppendHexUpper(out, 0x9a00);
    out += ' ';
    AppendHexUpper(out, 0);
    out += ' ';
    AppendHexUpper(out, 0xFFFFFFFF);
    EXPECT_EQ(out, "-2147483648 0 9a00 9A00 0 FFFFFFFF");
}

}  // namespace
}  // namespace torqlet
