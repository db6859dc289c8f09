/*
 * Checks how ReadText and ReadHandlingFile turn handling text into a ListSet. Vehicle lines become
 * HandlingList records; lines starting with %, ! or $ become boat, bike or flying records linked
 * to the first vehicle with the same identifier. The tests cover which field forms are accepted,
 * number conversion matching ParseLeadingFloat, blanks and tabs as separators, the line feed as a
 * token, lines split into pieces, CRLF files, and a file read appending to an existing set.
 */
#include "handling/handling_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "base/numbers.h"
#include "handling/handling_test_lines.h"
#include "support/temp_dir.h"

namespace torqlet {
namespace {

using testing::ReadText;
using testing::VehicleLine;

// 33 fields separated by any mix of blanks and runs of tabs. Column ae holds the flags "2", read
// as hexadecimal.
constexpr const char* kBlistaLine =
    "BLISTA         1900.0 2.1 5.5 1.9 0.0 0.0  0.2  70  0.8  0.75 0.54 5 170.0 20.0 F P 7.0   "
    "0.65 0 30.0  1.4  0.11 0.2  0.8  20000 0.25 -0.15 0.5  0.0\t\t2\t\t\t0  1\n";

std::size_t VehicleCount(const std::string& text) {
    return ReadText(text).HandlingList.Size();
}

TEST(HandlingReader, ReadsTheBlistaExampleLine) {
    ListSet set = ReadText(kBlistaLine);
    ASSERT_EQ(set.HandlingList.Size(), 1u);
    const HandlingRecord& r = *set.HandlingList.First();
    EXPECT_STREQ(r.Identifier, "BLISTA");
    // Exact float comparison: each field must convert to the same float as the matching literal.
    EXPECT_EQ(r.fMass, 1900.0f);
    EXPECT_EQ(r.Dimensions.x, 2.1f);
    EXPECT_EQ(r.Dimensions.y, 5.5f);
    EXPECT_EQ(r.Dimensions.z, 1.9f);
    EXPECT_EQ(r.CentreOfMass.x, 0.0f);
    EXPECT_EQ(r.CentreOfMass.y, 0.0f);
    EXPECT_EQ(r.CentreOfMass.z, 0.2f);
    EXPECT_EQ(r.nPercentSubmerged, 70);
    EXPECT_EQ(r.fTractionMultiplier, 0.8f);
    EXPECT_EQ(r.fTractionLoss, 0.75f);
    EXPECT_EQ(r.fTractionBias, 0.54f);
    EXPECT_EQ(r.TransmissionData.nNumberOfGears, 5);
    EXPECT_EQ(r.TransmissionData.fMaxVelocity, 170.0f);
    EXPECT_EQ(r.TransmissionData.fEngineAcceleration, 20.0f);
    EXPECT_EQ(r.TransmissionData.nDriveType, 'F');
    EXPECT_EQ(r.TransmissionData.nEngineType, 'P');
    EXPECT_EQ(r.fBrakeDeceleration, 7.0f);
    EXPECT_EQ(r.fBrakeBias, 0.65f);
    EXPECT_EQ(r.bABS, 0);
    EXPECT_EQ(r.fSteeringLock, 30.0f);
    EXPECT_EQ(r.fSuspensionForceLevel, 1.4f);
    EXPECT_EQ(r.fSuspensionDampingLevel, 0.11f);
    EXPECT_EQ(r.fSeatOffsetDistance, 0.2f);
    EXPECT_EQ(r.fCollisionDamageMultiplier, 0.8f);
    EXPECT_EQ(r.nMonetaryValue, 20000);
    EXPECT_EQ(r.fSuspensionUpperLimit, 0.25f);
    EXPECT_EQ(r.fSuspensionLowerLimit, -0.15f);
    EXPECT_EQ(r.fSuspensionBias, 0.5f);
    EXPECT_EQ(r.fSuspensionAntiDiveMultiplier, 0.0f);
    EXPECT_EQ(r.nFlags, 0x2u);
    EXPECT_EQ(r.nFrontLights, 0);
    EXPECT_EQ(r.nRearLights, 1);

    // The same line behind ';' is a comment and gives no vehicle.
    EXPECT_EQ(VehicleCount(std::string(";") + kBlistaLine), 0u);
}

// Only the identifier, drive type, engine type, ABS and flags columns are checked for form. A
// number column that holds letters still accepts the line and reads as 0.
TEST(HandlingReader, AcceptsOrIgnoresALineByTheFormOfItsFields) {
    struct Case {
        const char* what;
        std::string line;
        bool accepted;
    };
    const Case cases[] = {
        {"14-character identifier", VehicleLine({}, "ABCDEFGHIJKLMN"), true},
        {"15-character identifier", VehicleLine({}, "ABCDEFGHIJKLMNO"), false},
        {"flags of seven digits", VehicleLine({{30, "1A00000"}}), true},
        {"flags in lower case", VehicleLine({{30, "1a00000"}}), false},
        {"flags of eight digits", VehicleLine({{30, "12345678"}}), false},
        {"flags with a prefix", VehicleLine({{30, "0x1"}}), false},
        {"drive type lower case", VehicleLine({{15, "f"}}), false},
        {"drive type of two characters", VehicleLine({{15, "FR"}}), false},
        {"drive type 4", VehicleLine({{15, "4"}}), true},
        {"engine type E", VehicleLine({{16, "E"}}), true},
        {"engine type X", VehicleLine({{16, "X"}}), false},
        {"engine type lower case", VehicleLine({{16, "p"}}), false},
        {"ABS 1", VehicleLine({{19, "1"}}), true},
        {"ABS 2", VehicleLine({{19, "2"}}), false},
        {"ABS 00", VehicleLine({{19, "00"}}), false},
        {"letters for a number", VehicleLine({{1, "heavy"}, {8, "xx"}}), true},
        {"identifier starting with %", VehicleLine({}, "%BOAT"), false},
        {"identifier starting with !", VehicleLine({}, "!BIKE"), false},
        {"identifier starting with $", VehicleLine({}, "$HELI"), false},
        {"identifier after blanks starting with ;", "  " + VehicleLine({}, ";HIDDEN"), false},
        {"blank line", "\n", false},
        {"blanks and tabs only", " \t \n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VehicleCount(c.line), c.accepted ? 1u : 0u) << c.what;
    }
}

TEST(HandlingReader, FlagsAndNumbersAreConvertedAsWritten) {
    // "heavy" has no leading number, so fMass is 0. Integer column 8 takes the leading -12 of
    // "-12abc", and the flags are hex: "1A00000" is 0x1A00000.
    ListSet set = ReadText(VehicleLine({{30, "1A00000"}, {1, "heavy"}, {8, "-12abc"}}));
    ASSERT_EQ(set.HandlingList.Size(), 1u);
    EXPECT_EQ(set.HandlingList.First()->nFlags, 0x1A00000u);
    EXPECT_EQ(set.HandlingList.First()->fMass, 0.0f);
    EXPECT_EQ(set.HandlingList.First()->nPercentSubmerged, -12);
}

// A number column takes its token's leading number, whatever else the token holds, and the next
// column its own token: plain decimals are read as they are found, every other form as a cut
// token, and both must agree. Column B (fMass) holds the case; column C must stay 2.1.
TEST(HandlingReader, EveryFormOfANumberTokenReadsAsItsLeadingNumber) {
    const char* const tokens[] = {"1900.5",
                                  "-0.15",
                                  "+5",
                                  "1.",
                                  ".5",
                                  "-.5",
                                  "1.5e3",
                                  "1.5E-2",
                                  "12abc",
                                  "1.2.3",
                                  "-",
                                  "+",
                                  ".",
                                  "0x1A",
                                  "1e",
                                  "007.50",
                                  "1,5",
                                  "inf",
                                  "nan",
                                  "-0",
                                  "3.4e38",
                                  "1234567890.12345",
                                  "12345678901234567",
                                  "0.000001"};
    for (const char* token : tokens) {
        SCOPED_TRACE(token);
        const ListSet set = ReadText(VehicleLine({{1, token}}));
        ASSERT_EQ(set.HandlingList.Size(), 1u);
        // The bit patterns are compared, so -0 and nan must match ParseLeadingFloat exactly, which
        // a float == could not check.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(set.HandlingList.First()->fMass),
                  std::bit_cast<std::uint32_t>(ParseLeadingFloat(token)));
        // Column C staying 2.1 shows that no token runs over into the next column.
        EXPECT_EQ(set.HandlingList.First()->Dimensions.x, 2.1f);
    }
    // A special line's values, the last one with the line feed the reader keeps.
    const ListSet boat =
        ReadText(VehicleLine() + "% BLISTA 1.5 2e1 x3 -.5 5 6 7 8 9 10 11 12 13 14.5\n");
    ASSERT_EQ(boat.BoatList.Size(), 1u);
    const SpecialData& values = *boat.BoatList.First();
    EXPECT_EQ(values.Values[0], 1.5f);
    EXPECT_EQ(values.Values[1], 20.0f);
    EXPECT_EQ(values.Values[2], 0.0f);
    EXPECT_EQ(values.Values[3], -0.5f);
    EXPECT_EQ(values.Values[13], 14.5f);
}

TEST(HandlingReader, TheLineFeedIsTheLastTokenWhenABlankPrecedesIt) {
    std::string fields32 = VehicleLine();
    // rfind finds the tab before column ag, so the substring ends after column af.
    fields32 = fields32.substr(0, fields32.rfind('\t'));  // drop column ag and the line feed
    // With no separator before the line feed it is not a token: 32 fields, rejected.
    EXPECT_EQ(VehicleCount(fields32 + "\n"), 0u);
    ListSet set = ReadText(fields32 + " \n");
    ASSERT_EQ(set.HandlingList.Size(), 1u);
    // After a blank the line feed becomes the 33rd token, column ag, and it converts to 0.
    EXPECT_EQ(set.HandlingList.First()->nRearLights, 0);
    EXPECT_EQ(VehicleCount(fields32 + "\t\n"), 1u);
}

TEST(HandlingReader, BlanksTabsAndLeadingBlanksReadTheSame) {
    std::string mixed = VehicleLine();
    for (std::size_t at = 0; (at = mixed.find('\t', at)) != std::string::npos; at += 3) {
        // Each tab becomes three characters, chosen by the parity of its position. Stepping by 3
        // skips the inserted text, so its own tab is not found again.
        mixed.replace(at, 1, at % 2 ? " \t " : "\t\t ");
    }
    ListSet tabs = ReadText(VehicleLine());
    ListSet blanks = ReadText("   \t" + mixed);
    ASSERT_EQ(blanks.HandlingList.Size(), 1u);
    EXPECT_EQ(testing::ValuesOf(*tabs.HandlingList.First()),
              testing::ValuesOf(*blanks.HandlingList.First()));
}

TEST(HandlingReader, SpecialLinesWithOrWithoutABlankAfterTheKind) {
    const std::string boatValues = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14.5\n";
    // The third boat line has only 3 values and is ignored, leaving two records. The vehicle links
    // to the second, the later line.
    ListSet set = ReadText(VehicleLine({}, "SPEEDER") + "%SPEEDER" + boatValues + "% SPEEDER" +
                           boatValues + "%\tSPEEDER 1 2 3\n");
    ASSERT_EQ(set.BoatList.Size(), 2u);
    const SpecialData& first = *set.BoatList.First();
    const SpecialData& second = *first.pNext;
    EXPECT_STREQ(first.Identifier, "SPEEDER");
    EXPECT_STREQ(second.Identifier, "SPEEDER");
    EXPECT_EQ(first.Values[13], 14.5f);
    // A boat has 14 values, so index 14 is never written and stays 0.
    EXPECT_EQ(first.Values[14], 0.0f);
    EXPECT_EQ(second.pOwner, set.HandlingList.First());
    EXPECT_EQ(set.HandlingList.First()->pBoatData, &second);
}

TEST(HandlingReader, SpecialLineCountsAndLinks) {
    const std::string bike = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n";
    const std::string flying = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18\n";
    // bike.substr(2) drops the leading " 1", so "!TWIN 9" still has 15 values, starting with 9.
    // The bike before EARLY's vehicle line stays an orphan, and every link goes to the first TWIN,
    // never to the later one.
    ListSet set = ReadText("!EARLY" + bike + VehicleLine({}, "EARLY") +  //
                           VehicleLine({}, "TWIN") + VehicleLine({{1, "2"}}, "TWIN") + "!TWIN" +
                           bike + "!TWIN 9" + bike.substr(2) +  //
                           "$TWIN" + flying + "$TWIN" + bike +  // 15 numbers: ignored
                           "!ABCDEFGHIJKLMNO" + bike);          // identifier too long
    ASSERT_EQ(set.HandlingList.Size(), 3u);
    HandlingRecord* early = set.HandlingList.First();
    HandlingRecord* twin = early->pNext;
    HandlingRecord* laterTwin = twin->pNext;
    EXPECT_EQ(early->pBikeData, nullptr);
    ASSERT_EQ(set.BikeList.Size(), 3u);
    EXPECT_EQ(set.BikeList.First()->pOwner, nullptr);
    EXPECT_EQ(twin->pBikeData, set.BikeList.Last());
    EXPECT_EQ(set.BikeList.Last()->Values[0], 9.0f);
    EXPECT_EQ(set.BikeList.First()->pNext->pOwner, twin);
    EXPECT_EQ(laterTwin->pBikeData, nullptr);
    ASSERT_EQ(set.FlyingList.Size(), 1u);
    EXPECT_EQ(set.FlyingList.First()->Values[17], 18.0f);
    EXPECT_EQ(twin->pFlyingData, set.FlyingList.First());
}

TEST(HandlingReader, ALongLineIsReadInPieces) {
    // 1,100 characters: the first 1,022 hold a whole vehicle line padded with blanks, the remaining
    // 78 another one; each piece is a line of its own.
    std::string first = VehicleLine({}, "FIRST");
    first.pop_back();
    // kLinePieceLength is the 1,022 of the comment above: FIRST is padded to exactly one piece.
    first.append(kLinePieceLength - first.size(), ' ');
    std::string second = "SECOND 1 1 1 1 1 1 1 1 1 1 1 1 1 1 F P 1 1 0 1 1 1 1 1 1 1 1 1 1 2 0 1";
    // Blanks after "SECOND" stretch it to 78 characters. It holds 33 fields and touches the blanks
    // of FIRST with no line feed between them.
    second.insert(6, 78 - second.size(), ' ');
    ASSERT_EQ(first.size() + second.size(), 1100u);
    ListSet set = ReadText(first + second + "\n");
    ASSERT_EQ(set.HandlingList.Size(), 2u);
    EXPECT_STREQ(set.HandlingList.First()->Identifier, "FIRST");
    EXPECT_STREQ(set.HandlingList.Last()->Identifier, "SECOND");
}

TEST(HandlingReader, CrLfAndLfFilesReadTheSameAndTheLastLineOnce) {
    const std::string lf = "; comment\n" + VehicleLine({}, "ONE") + "\n" + VehicleLine({}, "TWO");
    std::string crlf;
    for (char c : lf) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    for (const std::string& text : {lf, crlf}) {
        ListSet set = ReadText(text);
        ASSERT_EQ(set.HandlingList.Size(), 2u);
        EXPECT_STREQ(set.HandlingList.Last()->Identifier, "TWO");
        EXPECT_EQ(set.HandlingList.Last()->nRearLights, 1);
    }
    std::string unterminated = VehicleLine();
    unterminated.pop_back();
    // A last line without a line feed is still read, and only once.
    EXPECT_EQ(VehicleCount(unterminated), 1u);
}

TEST(HandlingReader, CommentsOnlyOrEmptyGiveEmptyLists) {
    // The last text ends in ";;" with no line feed.
    for (const char* text : {"", ";\n; more\n;;", "\n\n"}) {
        ListSet set = ReadText(text);
        EXPECT_TRUE(set.HandlingList.Empty());
        EXPECT_TRUE(set.BoatList.Empty());
        EXPECT_TRUE(set.BikeList.Empty());
        EXPECT_TRUE(set.FlyingList.Empty());
    }
}

TEST(HandlingReader, FileReadingAppendsAndTellsAMissingFile) {
    testing::TempDir dir;
    const std::string path = dir.Write("data/handling.cfg", VehicleLine({}, "ONE"));
    ListSet set;
    EXPECT_EQ(ReadHandlingFile(path, set), FileState::Loaded);
    // A second read of the same file appends to the set instead of replacing it, giving two
    // records.
    EXPECT_EQ(ReadHandlingFile(path, set), FileState::Loaded);
    EXPECT_EQ(set.HandlingList.Size(), 2u);
    // A missing file gives Missing and leaves the set as it was.
    EXPECT_EQ(ReadHandlingFile(dir.File("data/none.cfg"), set), FileState::Missing);
    EXPECT_EQ(set.HandlingList.Size(), 2u);
}

}  // namespace
}  // namespace torqlet
