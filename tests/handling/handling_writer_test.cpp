/*
 * Tests for the handling writer. Each test builds a ListSet by reading text made from BLISTA
 * vehicle lines and special lines, then checks what HandlingFileText or HandlingVehicleLineText
 * produces. The fixed head, ruler and ending blocks come from expected_handling_texts, and
 * DataLines strips them back out. Round-trip tests read the written text again and compare records
 * column by column through ValuesOf, and special values byte for byte.
 */
#include "handling/handling_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "base/text_lines.h"
#include "handling/expected_handling_texts.h"
#include "handling/handling_reader.h"
#include "handling/handling_test_lines.h"
#include "handling/vehicle_columns.h"
#include "support/temp_dir.h"

namespace torqlet {
namespace {

using namespace torqlet::testing;

// Space-led value lists of 14, 15 and 18 numbers. Placed after a "%", "!" or "$" identifier, they
// make boat, bike and flying lines; the leading space separates the values from the identifier.
const std::string kSpecialValues14 = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n";
const std::string kSpecialValues15 = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n";
const std::string kSpecialValues18 = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18\n";

// The data lines of a written file: every line that is not a comment, without its CR LF.
std::vector<std::string> DataLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        // Each pass cuts out one line up to the next CR LF, and the step at the end moves past the
        // two separator bytes.
        const std::size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end - at);
        // Lines starting with ';' belong to the fixed blocks, so only vehicle and special lines
        // are kept.
        if (line[0] != ';')
            lines.push_back(line);
        at = end + 2;
    }
    return lines;
}

// With no records, the rulers stand next to each other, and every head follows in car, boat, bike,
// flying order before the ending.
TEST(HandlingWriter, AnEmptySetWritesExactlyTheFixedBlocks) {
    const std::string expected = std::string(kExpectedCarHead) + kExpectedCarRuler +
                                 kExpectedCarRuler + kExpectedBoatHead + kExpectedBikeHead +
                                 kExpectedFlyingHead + kExpectedEnding;
    EXPECT_EQ(HandlingFileText(ListSet{}), expected);
}

// The input order is vehicle, flying, boat, bike. The expected text shows car lines between the
// two rulers and each special line after its own head, whatever the read order.
TEST(HandlingWriter, SectionsSitBetweenTheFixedBlocks) {
    ListSet set = ReadText(VehicleLine({}, "CAR") + "$CAR" + kSpecialValues18 + "%CAR" +
                           kSpecialValues14 + "!CAR" + kSpecialValues15);
    const std::string text = HandlingFileText(set);
    // Each column gets its own fixed decimals. For example, 2.1 becomes 2.10 and 170.0 becomes
    // 170.00, mass keeps one decimal, and integers and letters stay as read.
    const std::string carLine =
        "CAR            1900.0\t2.10\t5.50\t1.90\t0.00\t0.00\t0.20\t70\t0.80\t0.75\t0.54\t5\t170.00"
        "\t20.00\tF\tP\t7.00\t0.65\t0\t30.00\t1.40\t0.11\t0.20\t0.80\t20000\t0.25\t-0.15\t0.50"
        "\t0.00\t2\t0\t1\r\n";
    // Boat and bike values all take three decimals, and the line opens with the kind sign and a
    // space.
    const std::string boatLine =
        "% CAR            1.000\t2.000\t3.000\t4.000\t5.000\t6.000\t7.000\t8.000\t9.000\t10.000"
        "\t11.000\t12.000\t13.000\t14.000\r\n";
    const std::string bikeLine =
        "! CAR            1.000\t2.000\t3.000\t4.000\t5.000\t6.000\t7.000\t8.000\t9.000\t10.000"
        "\t11.000\t12.000\t13.000\t14.000\t15.000\r\n";
    // Flying columns differ in width: the expected text has an empty field after the first value
    // and a space before the third.
    const std::string flyingLine =
        "$ CAR            1.0000\t\t2.00\t 3.00000\t4.000\t5.00\t6.0000\t7.000\t8.0000\t9.0000"
        "\t10.000\t11.000\t12.0000\t13.000\t14.000\t15.000\t16.0\t17.0\t18.0\r\n";
    const std::string expected = std::string(kExpectedCarHead) + kExpectedCarRuler + carLine +
                                 kExpectedCarRuler + kExpectedBoatHead + boatLine +
                                 kExpectedBikeHead + bikeLine + kExpectedFlyingHead + flyingLine +
                                 kExpectedEnding;
    EXPECT_EQ(text, expected);
}

TEST(HandlingWriter, IdentifiersArePaddedSoTheFirstValueStartsInAFixedColumn) {
    ListSet set = ReadText(VehicleLine({}, "A") + VehicleLine({}, "ABCDEFGHIJKLMN") + "!A" +
                           kSpecialValues15 + "!ABCDEFGHIJKLMN" + kSpecialValues15);
    const std::vector<std::string> lines = DataLines(HandlingFileText(set));
    ASSERT_EQ(lines.size(), 4u);
    // The identifier is padded to 15 characters. "A" is followed by 14 spaces and a 14-letter name
    // by one, so the first value always starts at index 15.
    EXPECT_EQ(lines[0].substr(0, 16), "A              1");
    EXPECT_EQ(lines[1].substr(0, 16), "ABCDEFGHIJKLMN 1");
    // Special lines shift by the two-character "! " prefix, so their first value starts at index
    // 17.
    EXPECT_EQ(lines[2].substr(0, 18), "! A              1");
    EXPECT_EQ(lines[3].substr(0, 18), "! ABCDEFGHIJKLMN 1");
}

// Column 30 is read as hexadecimal text and written in upper case without leading zeros, so
// "0000001" comes back as "1".
TEST(HandlingWriter, FlagsAreUpperCaseHexadecimal) {
    for (const auto& [flags, written] : {std::pair{"9A00", "\t9A00\t"},
                                         {"0", "\t0\t"},
                                         {"0000001", "\t1\t"},
                                         {"1A00000", "\t1A00000\t"}}) {
        ListSet set = ReadText(VehicleLine({{30, flags}}));
        const std::string line = DataLines(HandlingFileText(set))[0];
        // The search pins the flags between column 29's "0.00" and the light columns' "0" and "1".
        EXPECT_NE(line.find(std::string("\t0.00") + written + "0\t1"), std::string::npos) << line;
    }
}

TEST(HandlingWriter, ValuesAreRoundedHalfAwayFromZero) {
    struct Case {
        int column;
        const char* value;
        const char* written;
    };
    // Column 1 is written with one decimal and column 2 with two. Negative values keep their sign
    // even when they round to zero, as in -0.001 to "-0.00".
    const Case cases[] = {
        {1, "900.56", "900.6"},      {1, "0.25", "0.3"},     {1, "-0.25", "-0.3"},
        {2, "0.125", "0.13"},        {2, "-0.125", "-0.13"}, {2, "-0.001", "-0.00"},
        {2, "1e9", "1000000000.00"}, {2, "2.675", "2.67"},  // 2.675f lies below the tie
    };
    for (const Case& c : cases) {
        ListSet set = ReadText(VehicleLine({{c.column, c.value}}, "X"));
        const std::string line = DataLines(HandlingFileText(set))[0];
        // A column 1 value starts right after the padded identifier, while a column 2 value starts
        // after the first tab.
        const std::size_t start = c.column == 1 ? 15 : line.find('\t') + 1;
        EXPECT_EQ(line.substr(start, line.find('\t', start) - start), c.written) << c.value;
    }
    ListSet flying = ReadText(VehicleLine() +
                              "$BLISTA 0.123456 0.125 -0.000001 2 3 4 5 6 7 8 9 10 11 12 13 14 "
                              "15 0.25\n");
    // Index 1 is the flying line, because the BLISTA car line comes first.
    const std::string line = DataLines(HandlingFileText(flying))[1];
    // Index 17 skips "$ " and the padded identifier. The values 0.123456, 0.125 and -0.000001 take
    // four, two and five decimals, and the last value 0.25 takes one decimal, giving 0.3.
    EXPECT_EQ(line.substr(17, 24), "0.1235\t\t0.13\t -0.00000\t2");
    EXPECT_EQ(line.substr(line.rfind('\t')), "\t0.3");
}

// torqlet-cli check writes only the car lines that MayWriteLongVehicleLine names to find those
// too long to read back: every other line must be far below the limit, even at its widest.
TEST(HandlingWriter, OnlyLinesWithHugeNumbersMayComeNearThePieceLimit) {
    // Every Number column is set to the widest value below 10,000,000, every column with an
    // integer accessor to INT32_MIN, and the flags to eight hex digits. This line must not be
    // flagged and must still fit in half a piece.
    HandlingRecord widest;
    std::strcpy(widest.Identifier, "ABCDEFGHIJKLMN");
    for (const VehicleColumn& column : kVehicleColumns) {
        if (column.kind == FieldKind::Number)
            column.number(widest) = -9999999.0f;  // the largest float below 10,000,000
        if (column.integer)
            column.integer(widest) = INT32_MIN;
    }
    widest.nFlags = 0xFFFFFFFF;
    EXPECT_FALSE(MayWriteLongVehicleLine(widest));
    EXPECT_LT(HandlingVehicleLineText(widest).size(), kLinePieceLength / 2);

    // Each of these values, put into a single column of the widest record, is enough to make
    // MayWriteLongVehicleLine report the line.
    for (const float huge : {1e7f, -3.4e38f, std::numeric_limits<float>::quiet_NaN()}) {
        HandlingRecord record = widest;
        record.fSuspensionAntiDiveMultiplier = huge;
        EXPECT_TRUE(MayWriteLongVehicleLine(record)) << huge;
    }
}

// The kinds are interleaved in the input. The output puts the car first, then boats, bikes and
// flying lines, each group in the order read.
TEST(HandlingWriter, SpecialLinesAreGroupedByKindInReadOrder) {
    ListSet set = ReadText("$F1" + kSpecialValues18 + "!B1" + kSpecialValues15 + "%P1" +
                           kSpecialValues14 + "!B2" + kSpecialValues15 + "$F2" + kSpecialValues18 +
                           "%P2" + kSpecialValues14 + VehicleLine({}, "CAR"));
    std::string order;
    for (const std::string& line : DataLines(HandlingFileText(set))) {
        // The key runs to the first space from index 2. That is "CAR" for the padded car line and
        // "% P1" for a special line, whose sign and space come first.
        order += line.substr(0, line.find(' ', 2)) + ",";
    }
    EXPECT_EQ(order, "CAR,% P1,% P2,! B1,! B2,$ F1,$ F2,");
}

// Values given with no more decimals than their column writes come back exactly.
TEST(HandlingWriter, ReadingWhatWasWrittenGivesTheSameRecordsAndTheSameBytes) {
    // The input uses an exponent form (1e3), a boat line with no matching vehicle, and a flying
    // line of 18 values made from three extra numbers plus the 15-value list.
    const std::string original = VehicleLine({{1, "1234.5"},
                                              {2, "0.13"},
                                              {8, "-3"},
                                              {15, "4"},
                                              {16, "E"},
                                              {19, "1"},
                                              {25, "99999"},
                                              {27, "-0.2"},
                                              {30, "8023"},
                                              {31, "3"}}) +
                                 VehicleLine({{1, "1e3"}}, "SPEEDER") + "%SPEEDER" +
                                 kSpecialValues14 + "!BLISTA" + kSpecialValues15 +
                                 "$BLISTA 0.5 -0.25 0.00001" + kSpecialValues15 + "%NOBODY" +
                                 kSpecialValues14;
    const ListSet first = ReadText(original);
    const std::string written = HandlingFileText(first);
    const ListSet second = ReadText(written);
    // The second write is compared with the first write, not with the input, because writing
    // reformats the numbers.
    EXPECT_EQ(HandlingFileText(second), written);

    ASSERT_EQ(second.HandlingList.Size(), first.HandlingList.Size());
    for (auto a = first.HandlingList.begin(), b = second.HandlingList.begin();
         a != first.HandlingList.end(); ++a, ++b) {
        EXPECT_EQ(ValuesOf(*a), ValuesOf(*b));
    }
    for (SpecialKind kind : {SpecialKind::Boat, SpecialKind::Bike, SpecialKind::Flying}) {
        const SpecialList& before = SpecialListOf(first, kind);
        const SpecialList& after = SpecialListOf(second, kind);
        ASSERT_EQ(before.Size(), after.Size());
        for (auto a = before.begin(), b = after.begin(); a != before.end(); ++a, ++b) {
            EXPECT_STREQ(a->Identifier, b->Identifier);
            // memcmp compares the special values bit for bit, so even a rounding change in the
            // last bit fails the test.
            EXPECT_EQ(std::memcmp(a->Values, b->Values, sizeof a->Values), 0) << a->Identifier;
            // Only the presence of an owner link is compared: the boat line for NOBODY has none in
            // either set.
            EXPECT_EQ(a->pOwner != nullptr, b->pOwner != nullptr);
        }
    }
}

}  // namespace
}  // namespace torqlet
