/*
 * Tests the reader of colour-file text: palette lines inside col sections, vehicle lines inside
 * car sections, sections closed by end, and the findings it reports about lines a save would lose
 * or leave uneditable. Each test builds text and reads it with ReadColourText into a fresh
 * ColourData (ReadColourFile for files on disk). It then checks the palette and set lists through
 * the small helpers below. Findings are gathered by passing FileFindings over a FindingList with a
 * file name; reading with and without it gives the same data.
 */
#include "colours/colour_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/text_lines.h"
#include "support/temp_dir.h"

namespace torqlet {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Unlike the model tests, this walk checks only the pairs, not pLastPair.
Pairs PairsOf(const CarColourSet& set) {
    Pairs pairs;
    for (const ColourPair* pair = set.pFirstPair; pair; pair = pair->pNext) {
        pairs.emplace_back(pair->nColour1, pair->nColour2);
    }
    return pairs;
}

std::vector<std::string> SetNames(const ColourData& data) {
    std::vector<std::string> names;
    for (const CarColourSet& set : data.ColourSetList) {
        names.push_back(set.Name);
    }
    return names;
}

std::vector<std::string> Descriptions(const ColourData& data) {
    std::vector<std::string> descriptions;
    for (const PaletteColour& colour : data.PaletteList) {
        descriptions.push_back(colour.Description);
    }
    return descriptions;
}

TEST(ColourReader, PaletteLines) {
    struct Case {
        const char* line;
        bool accepted;
        int red = 0, green = 0, blue = 0;
        const char* description = "";
        const char* name = "";
    };
    // From these cases a palette line needs three comma-separated values, then a number and a
    // description. A # before the number is skipped, and a name may follow two or more tabs.
    // Without a number the first word takes its place: in "# deep blue" the number is deep and the
    // description blue. Values are not range-checked (300, -1); non-numbers read as 0 (x). The
    // name keeps inner tabs and trailing spaces. A missing description, or values split by spaces,
    // drops the line.
    const Case cases[] = {
        {"10,20,30\t\t# 7 deep blue\t\tblue", true, 10, 20, 30, "deep blue", "blue"},
        {"10,20,30 7 deep blue", true, 10, 20, 30, "deep blue", ""},
        {"10,20,30\t\t# deep blue", true, 10, 20, 30, "blue", ""},  // "deep" is the number
        {"300,-1,+7\t\t# 1 hot\t\tover", true, 300, -1, 7, "hot", "over"},
        {"x,020,30 1 odd", true, 0, 20, 30, "odd", ""},
        {"1,2,3 1 d\t\tnavy\tblue  ", true, 1, 2, 3, "d", "navy\tblue  "},
        {"1,2,3 1 d#e f\t\t\tname", true, 1, 2, 3, "d#e f", "name"},
        {"10,20,30", false},
        {"1,2,3", false},
        {"1,2,3\t\t#", false},
        {"1,2,3 7", false},
        {"10 20 30 7 deep", false},
        {"", false},
        {"car", false},  // a data line here, not a keyword
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ColourData data;
        // The colour after it shows that a dropped line uses no number.
        ReadColourText(std::string("col\n") + c.line + "\n9,9,9 0 next\nend\n", data);
        ASSERT_EQ(data.PaletteList.Size(), c.accepted ? 2u : 1u);
        EXPECT_EQ(data.PaletteList.Last()->nIndex, c.accepted ? 1 : 0);
        EXPECT_TRUE(data.ColourSetList.Empty());
        if (!c.accepted) {
            continue;
        }
        const PaletteColour& colour = *data.PaletteList.First();
        EXPECT_EQ(colour.nIndex, 0);
        EXPECT_EQ(colour.nRed, c.red);
        EXPECT_EQ(colour.nGreen, c.green);
        EXPECT_EQ(colour.nBlue, c.blue);
        EXPECT_EQ(colour.Description, c.description);
        EXPECT_EQ(colour.Name, c.name);
    }
}

TEST(ColourReader, VehicleLines) {
    struct Case {
        const char* line;
        bool makesSet;
        const char* name = "";
        Pairs pairs = {};
    };
    // From these cases a vehicle line is a name, with leading blanks and commas skipped, then pair
    // tokens split by commas, spaces or tabs. A token gives a pair only if it holds two
    // comma-separated parts, and non-numbers read as 0 (a,b gives 0,0). In "1,2 x 3, ,4" only 1,2
    // counts. A name with a bad token still makes a set with no pairs ("sedan, 5"), but a name
    // with nothing after it makes none.
    const Case cases[] = {
        {"sedan, 1,2, 3,4", true, "sedan", {{1, 2}, {3, 4}}},
        {"sedan,1,2,3,4", true, "sedan", {{1, 2}}},
        {"sedan, 5", true, "sedan", {}},
        {"sedan 300,-1\t 7,8,9", true, "sedan", {{300, -1}, {7, 8}}},
        {"sedan, 1,2\t3,4", true, "sedan", {{1, 2}, {3, 4}}},  // a tab alone separates
        {"sedan, 1,2 x 3, ,4", true, "sedan", {{1, 2}}},
        {"\t, sedan,\t1,2", true, "sedan", {{1, 2}}},
        {"sedan, a,b", true, "sedan", {{0, 0}}},
        {"sedan", false},
        {"sedan, \t ", false},
        {"end ", false},  // not a keyword: a name with nothing after it
        {", ,\t", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ColourData data;
        // The "last, 0,0" line after shows that reading goes on past the line under test and that
        // a dropped line adds no set.
        ReadColourText(std::string("car\n") + c.line + "\nlast, 0,0\n", data);
        ASSERT_EQ(data.ColourSetList.Size(), c.makesSet ? 2u : 1u);
        EXPECT_EQ(data.ColourSetList.Last()->Name, "last");
        if (c.makesSet) {
            EXPECT_EQ(data.ColourSetList.First()->Name, c.name);
            EXPECT_EQ(PairsOf(*data.ColourSetList.First()), c.pairs);
        }
    }
}

TEST(ColourReader, SectionsKeywordsAndComments) {
    const std::string text =
        "# header\r\n"
        "1,1,1 0 outside\r\n"  // outside any section
        "Col\r\n"              // keywords are case-sensitive and exact
        "col \r\n"
        "car\r\n"
        "one, 1,1\r\n"
        "# comment in a section\r\n"
        "col\r\n"   // a data line inside a section
        "end \r\n"  // does not close
        "two, 2,2\r\n"
        "end\r\n"
        "end\r\n"  // outside a section: nothing
        "three, 3,3\r\n"
        "col\r\n"
        "5,5,5 0 first\r\n"
        "end\r\n"
        "car\r\n"
        "four, 4,4\r\n"
        "col\r\n"  // dropped: a vehicle line with only a name
        "end\r\n"
        "col\n"
        "7,7,7 0 second\n"
        "end\n"
        "car\n"
        "five, 5,5";  // no end, no line end
    // Traced: the header and lines before the first car are outside, as Col and "col " are no
    // keywords; inside car, col and "end " are bare names and dropped; three is outside after two
    // end lines; five is read though the text ends without end or line end.
    ColourData data;
    ReadColourText(text, data);
    EXPECT_EQ(SetNames(data), (std::vector<std::string>{"one", "two", "four", "five"}));
    EXPECT_EQ(Descriptions(data), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(PairsOf(*data.ColourSetList.Last()), (Pairs{{5, 5}}));
}

TEST(ColourReader, LastLineIsReadOnceWithOrWithoutLineEnd) {
    // Each ending gives one colour named b, so the line end is stripped and the last line is not
    // read twice.
    for (const char* ending : {"", "\n", "\r\n"}) {
        SCOPED_TRACE(::testing::Message() << "ending size " << std::string(ending).size());
        ColourData data;
        ReadColourText(std::string("col\n1,2,3 0 a\t\tb") + ending, data);
        ASSERT_EQ(data.PaletteList.Size(), 1u);
        EXPECT_EQ(data.PaletteList.First()->Name, "b");
    }
}

TEST(ColourReader, PaletteNamesAreDistinctExactAndNewestFirst) {
    ColourData data;
    ReadColourText(
        "col\n"
        "1,1,1 0 a\t\tBlue\n"
        "2,2,2 1 b\t\tblue\n"
        "3,3,3 2 c\t\tBlue\n"
        "4,4,4 3 d\n"
        "5,5,5 4 e\t\tblue\n"
        "end\n",
        data);
    // Names are compared exactly and each new one goes to the front: Blue, then blue, then the
    // empty name of d, so later Blue and blue lines add nothing.
    EXPECT_EQ(data.PaletteNameList, (std::deque<std::string>{"", "blue", "Blue"}));
}

TEST(ColourReader, SetsOfOneNameAreAllKeptAndLookupFindsTheFirst) {
    ColourData data;
    // The reader keeps a second set of a name already seen, and lookup by that name returns the
    // first.
    ReadColourText("car\nsedan, 1,2\nsedan, 3,4\n", data);
    ASSERT_EQ(data.ColourSetList.Size(), 2u);
    EXPECT_EQ(FindColourSet(data, "sedan"), data.ColourSetList.First());
}

TEST(ColourReader, VeryLongVehicleLineIsReadWhole) {
    std::string line = "sedan";
    // 5000 pairs make a line tens of thousands of characters long; the last pair is (4999, 1), as
    // 4999 = 7 × 714 + 1.
    for (int i = 0; i < 5000; ++i) {
        line += ", " + std::to_string(i) + "," + std::to_string(i % 7);
    }
    ColourData data;
    ReadColourText("car\r\n" + line + "\r\nafter, 1,1\r\nend\r\n", data);
    ASSERT_EQ(data.ColourSetList.Size(), 2u);
    const Pairs pairs = PairsOf(*data.ColourSetList.First());
    ASSERT_EQ(pairs.size(), 5000u);
    EXPECT_EQ(pairs.back(), std::make_pair(4999, 4999 % 7));
}

TEST(ColourReader, FileStates) {
    torqlet::testing::TempDir dir;
    ColourData data;
    // A missing file reports Missing and adds nothing; the same data is then loaded from a real
    // file, and an empty file counts as Loaded with no colours.
    EXPECT_EQ(ReadColourFile(dir.File("data/carcols.dat"), data), FileState::Missing);
    EXPECT_TRUE(data.PaletteList.Empty());

    const std::string path = dir.Write("data/carcols.dat", "col\r\n1,2,3 0 a\r\nend\r\n");
    EXPECT_EQ(ReadColourFile(path, data), FileState::Loaded);
    EXPECT_EQ(data.PaletteList.Size(), 1u);

    ColourData empty;
    EXPECT_EQ(ReadColourFile(dir.Write("empty.dat", ""), empty), FileState::Loaded);
    EXPECT_TRUE(empty.PaletteList.Empty());
}

TEST(ColourReader, ReportsWhatTheNextSaveWouldLose) {
    const std::string text =
        "stray\n"                  // 1
        "col\n"                    // 2
        "1,2,3\n"                  // 3
        "\n"                       // 4: blank lines are not findings
        "10,20,30 0 red\t\tred\n"  // 5
        "end\n"                    // 6
        "car\n"                    // 7
        ", ,\n"                    // 8
        "bare\n"                   // 9
        "sedan, 5, 0,0\n"          // 10
        "nopairs, x\n"             // 11
        "sedan, 0,7\n"             // 12
        "end, y\n"                 // 13
        ", #hash, 0,0\n";          // 14
    struct Expected {
        int line;
        std::string reason;
        std::string text;
        LineFate fate = LineFate::Removed;
    };
    const std::vector<Expected> expected = {
        {1, "line outside the col and car sections: it is dropped", "stray"},
        {3, "palette line: red, green, blue, number and description needed", "1,2,3"},
        {8, "vehicle line without a name", ", ,"},
        {9, "vehicle line with only a name: it is dropped", "bare"},
        {10, "pair token 5, is not two numbers", "sedan, 5, 0,0"},
        {11, "pair token x is not two numbers", "nopairs, x"},
        {11,
         "vehicle line without pairs: it will be written as a bare name and lost at the next start",
         "nopairs, x"},
        {13, "pair token y is not two numbers", "end, y"},
        {13,
         "vehicle line without pairs named end: written back it closes the section, and every "
         "later vehicle line is lost at the next start",
         "end, y"},
        {14, "vehicle name begins with #: written back it is a comment, lost at the next start",
         ", #hash, 0,0"},
        {12, "duplicate colour set sedan: the editor always edits the first", "sedan, 0,7",
         LineFate::KeptNotEditable},
        {12, "set sedan: pair 0,7 names colour 7, which the palette does not have", "sedan, 0,7",
         LineFate::KeptNotEditable},
    };
    ColourData data;
    FindingList report;
    ReadColourText(text, data, FileFindings(&report, "carcols.dat"));
    ASSERT_EQ(report.findings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].reason);
        EXPECT_EQ(report.findings[i].file, "carcols.dat");
        EXPECT_EQ(report.findings[i].line, expected[i].line);
        EXPECT_EQ(report.findings[i].reason, expected[i].reason);
        EXPECT_EQ(report.findings[i].text, expected[i].text);
        EXPECT_EQ(report.findings[i].fate, expected[i].fate);
    }
    // The report changes nothing in what is read.
    ColourData silent;
    ReadColourText(text, silent);
    EXPECT_EQ(SetNames(silent), SetNames(data));
    EXPECT_EQ(SetNames(data),
              (std::vector<std::string>{"sedan", "nopairs", "sedan", "end", "#hash"}));
}

// A line longer than a line piece is shown with the first of its many findings only: a copy with
// each would grow as the square of the line's length. Shorter lines are shown with each.
TEST(ColourReader, ALongLineOfManyBadPairsIsShownOnce) {
    // Each repeat adds a pair naming colour 7, which no palette has, and an x token; 3 repeats
    // make a short line and 400 repeats a line of 2,805 characters.
    for (const int pairs : {3, 400}) {
        std::string line = "sedan";
        for (int i = 0; i < pairs; ++i) {
            line += ", 7,7 x";  // a pair naming no colour and a token that is no pair
        }
        ColourData data;
        FindingList report;
        ReadColourText("car\n" + line + "\nend\n", data, FileFindings(&report, "carcols.dat"));
        // One finding for each token that is no pair; the missing colour is told once a line.
        ASSERT_EQ(report.findings.size(), pairs + 1u) << pairs;
        std::size_t shown = 0;
        for (const Finding& finding : report.findings) {
            shown += finding.text == Shortened(line);
            EXPECT_TRUE(finding.text.empty() || finding.text == Shortened(line));
        }
        // A line longer than kLinePieceLength is carried by two findings only, leaving the others'
        // text empty; a shorter line is carried by every finding.
        EXPECT_EQ(shown, line.size() > kLinePieceLength ? 2u : pairs + 1u) << pairs;
    }
}

TEST(ColourReader, PaletteAfterTheVehiclesStillCounts) {
    ColourData data;
    FindingList report;
    // Pairs naming colours 0 and 1 are defined before the palette; no finding follows, so colours
    // are checked against the whole file, not just the lines read so far.
    ReadColourText("car\nsedan, 0,1\nend\ncol\n1,1,1 0 a\n2,2,2 1 b\nend\n", data,
                   FileFindings(&report, "carcols.dat"));
    EXPECT_TRUE(report.findings.empty());
}

}  // namespace
}  // namespace torqlet
