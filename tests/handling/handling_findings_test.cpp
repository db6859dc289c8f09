/*
 * Checks the findings the handling reader reports for each line it drops or cannot make editable.
 * ReadText parses the text and fills a FindingList. Each Finding carries the line number counted
 * from 1 over every line, the reason, the line text without its line end, the file name and the
 * line's fate. When a line breaks several rules, the reasons are joined with "; " in the order the
 * reader checks them.
 */
#include "handling/handling_findings.h"

#include <gtest/gtest.h>

#include <string>

#include "handling/handling_test_lines.h"

namespace torqlet {
namespace {

using testing::ReadText;
using testing::VehicleLine;

// Drops the final character, which in every caller is the line feed: findings record the text
// without it.
std::string WithoutLineEnd(std::string line) {
    line.pop_back();
    return line;
}

TEST(HandlingFindings, EachDroppedLineGetsItsNumberReasonAndText) {
    struct Case {
        std::string line;
        std::string reason;
    };
    std::string fields31 = VehicleLine();
    // Each erase cuts from the last tab to the end, the line feed included, so two passes leave 31
    // fields. The case adds "\n" back.
    for (int i = 0; i < 2; ++i) fields31.erase(fields31.rfind('\t'));
    // Columns are named by field index from A = 0, with lower-case double letters after Z: index
    // 15 is P, 16 Q, 19 T, and 30 is aa + 4 = ae. Special lines need their identifier plus 14, 15
    // or 18 values, so a boat needs 15 fields. A bare "!" has 0 fields.
    const Case cases[] = {
        {VehicleLine({}, "ABCDEFGHIJKLMNO"), "identifier longer than 14 characters"},
        {fields31 + "\n", "33 fields needed, 31 found"},
        {VehicleLine({{15, "f"}}), "column P: expected F, R or 4"},
        {VehicleLine({{16, "PD"}}), "column Q: expected P, D or E"},
        {VehicleLine({{19, "2"}}), "column T: expected 0 or 1"},
        {VehicleLine({{30, "2a"}}), "column ae: expected 1 to 7 hexadecimal digits in upper case"},
        {VehicleLine({{15, "x"}, {19, "y"}}),
         "column P: expected F, R or 4; column T: expected 0 or 1"},
        {VehicleLine({}, " ;OOPS"), "identifier must not begin with ;, %, ! or $"},
        {"%BOAT 1 2 3 4 5 6 7 8\n", "boat line: 15 fields needed, 9 found"},
        {"!\n", "bike line: 16 fields needed, 0 found"},
        {"$ABCDEFGHIJKLMNO 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18\n",
         "flying line: identifier longer than 14 characters"},
    };
    for (const Case& c : cases) {
        FindingList report;
        ReadText("; comment\n\n" + c.line, &report);
        ASSERT_EQ(report.findings.size(), 1u) << c.line;
        EXPECT_EQ(report.findings[0].line, 3);
        EXPECT_EQ(report.findings[0].reason, c.reason);
        EXPECT_EQ(report.findings[0].text, WithoutLineEnd(c.line));
        EXPECT_EQ(report.findings[0].file, "handling.cfg");
        EXPECT_EQ(report.findings[0].fate, LineFate::Removed);
    }
}

// The reader keeps the line feed in the last token, or takes it as a token of its own after a
// blank; the reasons speak of the fields as written.
TEST(HandlingFindings, TheLineFeedIsNeitherPartOfAFieldNorAFieldOfItsOwn) {
    // Returns the first count fields of a vehicle line without the separator after them. With
    // count 1 the search from position 1 stops at the first tab, leaving just the identifier.
    const auto firstFields = [](int count) {
        std::string line = VehicleLine();
        std::size_t end = 0;
        for (int i = 0; i < count; ++i) end = line.find_first_of("\t\n", end + 1);
        return line.substr(0, end);
    };
    struct Case {
        std::string line;
        std::string reason;  // empty: the line is read
    };
    // The reader counts a line feed after a blank or tab as a token, but the reasons count only
    // the fields as written. So 31 fields plus " \n" still reports 31 found, and 15 fields plus
    // "\t\n" reports 15.
    const Case cases[] = {
        {firstFields(32) + " \n", ""},
        {firstFields(31) + " \n", "33 fields needed, 31 found"},
        {firstFields(31) + "\n", "33 fields needed, 31 found"},
        {firstFields(16) + "\n", "33 fields needed, 16 found"},
        {firstFields(15) + "\tf\n", "33 fields needed, 16 found; column P: expected F, R or 4"},
        {firstFields(15) + "\t\n", "33 fields needed, 15 found"},
        {firstFields(30) + "\t1A\n", "33 fields needed, 31 found"},
        {"ABCDEFGHIJKLMN\n", "33 fields needed, 1 found"},
        {"ABCDEFGHIJKLMNO\n", "identifier longer than 14 characters; 33 fields needed, 1 found"},
        // Column ag is the line feed: the line has 33 tokens for the reader, 32 fields as written.
        {VehicleLine({{15, "X"}}).substr(0, firstFields(32).size()) + " \n",
         "33 fields needed, 32 found; column P: expected F, R or 4"},
        {"%ABCDEFGHIJKLMN\n", "boat line: 15 fields needed, 1 found"},
        {"%BOAT 1 2 \n", "boat line: 15 fields needed, 3 found"},
        {"$ \n", "flying line: 19 fields needed, 0 found"},
    };
    for (const Case& c : cases) {
        FindingList report;
        const ListSet set = ReadText(c.line, &report);
        // An empty reason means the line must be accepted: one record and no finding at all.
        if (c.reason.empty()) {
            EXPECT_EQ(set.HandlingList.Size(), 1u) << c.line;
            EXPECT_TRUE(report.findings.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(report.findings.size(), 1u) << c.line;
        EXPECT_EQ(report.findings[0].reason, c.reason) << c.line;
    }
}

TEST(HandlingFindings, LinesThatAreBlankAsTheReaderSeesThemAreNotTold) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded zero bytes. A zero at the start, or after blanks only, ends
    // the line before it has any content, and blanks with carriage returns count as blank too.
    for (const std::string& text : {"\0BLISTA 1 2\n"s, " \t\0x\n"s, " \r \n"s, "\r\r\n"s}) {
        FindingList report;
        ReadText(text, &report);
        EXPECT_TRUE(report.findings.empty()) << text;
    }
}

TEST(HandlingFindings, ALineEndsAtAZeroByteAsTheReaderSeesIt) {
    FindingList report;
    // The explicit length keeps the zero byte. The reader sees only "AB", so the line has one
    // field.
    ReadText(std::string("AB\0CD 1 2\n", 10), &report);
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].reason, "33 fields needed, 1 found");
}

TEST(HandlingFindings, BlankLinesCommentsAndGoodLinesAreNotTold) {
    FindingList report;
    // A valid bike line is "!" plus an identifier and 15 values, 16 fields in all.
    ReadText("\n  \t \r\n; any ; text\n" + VehicleLine() +
                 "!BLISTA 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n",
             &report);
    EXPECT_TRUE(report.findings.empty());
}

// Unlike dropped lines, these two stay in the data: the orphan boat line and the second EARLY
// vehicle, which is still appended (list size 2). Their fate is KeptNotEditable instead of
// Removed.
TEST(HandlingFindings, OrphanSpecialLinesAndDuplicateVehicles) {
    FindingList report;
    ListSet set = ReadText("%EARLY 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n" + VehicleLine({}, "EARLY") +
                               VehicleLine({}, "EARLY"),
                           &report);
    EXPECT_EQ(set.HandlingList.Size(), 2u);
    ASSERT_EQ(report.findings.size(), 2u);
    EXPECT_EQ(report.findings[0].line, 1);
    EXPECT_EQ(report.findings[0].reason,
              "boat line for EARLY comes before its vehicle line or EARLY has no vehicle line");
    EXPECT_EQ(report.findings[1].line, 3);
    EXPECT_EQ(report.findings[1].reason,
              "duplicate vehicle EARLY: this line can never be shown in the editor");
    // Both lines are written back by a save; only the editor cannot reach them.
    for (const Finding& finding : report.findings) {
        EXPECT_EQ(finding.fate, LineFate::KeptNotEditable);
    }
}

TEST(HandlingFindings, TheRestOfALongLineIsTold) {
    std::string longLine = WithoutLineEnd(VehicleLine());
    // The x's join the last field directly, with no separator. At 1,100 characters, the first
    // 1,022-character piece holds the whole vehicle line and 78 x's are left over.
    longLine.append(1100 - longLine.size(), 'x');
    FindingList report;
    ListSet set = ReadText(longLine + "\n", &report);
    EXPECT_EQ(set.HandlingList.Size(), 1u);  // the first piece holds a whole vehicle line
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].line, 1);
    EXPECT_EQ(report.findings[0].reason, "line longer than 1022 characters: read in pieces");
    // The finding's text is the leftover piece only, and the long line gives this one finding, not
    // a second one for the piece.
    EXPECT_EQ(report.findings[0].text, std::string(78, 'x'));
}

}  // namespace
}  // namespace torqlet
