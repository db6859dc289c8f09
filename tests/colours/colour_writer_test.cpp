/*
 * Tests ColourFileText, which writes parsed colour data back as text. The palette section "col"
 * comes first and the vehicle section "car" second, each closed by "end", with CRLF line ends,
 * whatever order the input used. Each test builds its data with ReadColourText through the Read
 * helper and compares the written bytes. Several tests then read the output again, to check that a
 * second save writes the same bytes and which sets survive it.
 */
#include "colours/colour_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "colours/colour_reader.h"
#include "support/temp_dir.h"

namespace torqlet {
namespace {

using torqlet::testing::ReadBytes;
using torqlet::testing::TempDir;

// Parses into a fresh ColourData and ignores ReadColourText's result, so only the filled data is
// checked.
ColourData Read(const std::string& text) {
    ColourData data;
    ReadColourText(text, data);
    return data;
}

TEST(ColourWriter, WritesTheFixedLayout) {
    const ColourData data = Read(
        "# comment\n"
        "car\n"
        "sedan ,\t1,2  +3,04 x\n"
        "sedan, 5\n"  // kept without pairs
        "truck, 300,-1\n"
        "end\n"
        "col\n"
        "\n"
        "010,20,30\t# 7 deep blue\tblue\n"
        "1,2,3 1 plain\n"
        "300,-1,0 x odd\t\tname\twith tab \n"
        "end\n");
    // Palette lines get the index they were read at (0, 1, 2), not the number after "#". So "# 7
    // deep blue" becomes "# 0 deep blue". The leading zero of "010" is dropped, and an
    // out-of-range "300,-1" is kept as read. "sedan ,\t1,2  +3,04 x" becomes "sedan, 1,2, 3,4":
    // the stray "x" and the lone "5" are dropped. Comments and blank lines are not written.
    EXPECT_EQ(ColourFileText(data),
              "col\r\n"
              "10,20,30\t\t# 0 deep blue\t\tblue\r\n"
              "1,2,3\t\t# 1 plain\t\t\r\n"
              "300,-1,0\t\t# 2 odd\t\tname\twith tab \r\n"
              "end\r\n"
              "car\r\n"
              "sedan, 1,2, 3,4\r\n"
              "sedan\r\n"
              "truck, 300,-1\r\n"
              "end\r\n");
}

// Even with no data, both section headers and both "end" lines are written.
TEST(ColourWriter, EmptyModelWritesBothSections) {
    EXPECT_EQ(ColourFileText(ColourData{}), "col\r\nend\r\ncar\r\nend\r\n");
}

TEST(ColourWriter, SecondSaveWritesTheSameBytes) {
    const std::string original =
        "col\n"
        "10,20,30\t\t# 7 deep blue\t\tblue\n"
        "10,20,30 7 deep blue\n"
        "1,2,3\n"
        "5,5,5 9 gray\t\tBlue  \n"
        "end\n"
        "car\n"
        "sedan, 1,2, 3,4\n"
        "sedan,1,2,3,4\n"
        "truck 0,1\t1,0\n"
        "end\n";
    // The first save normalises the mixed spacing and the "# 7" numbering. Writing the re-read
    // text gives the same bytes.
    const std::string first = ColourFileText(Read(original));
    EXPECT_EQ(ColourFileText(Read(first)), first);
}

TEST(ColourWriter, SetWithoutPairsIsWrittenBareAndGoneAtTheNextRead) {
    const ColourData data = Read("car\nsedan, 5\ntruck, 1,1\n");
    const std::string written = ColourFileText(data);
    // With its only number dropped, "sedan" is written as a bare name line.
    EXPECT_NE(written.find("\r\nsedan\r\n"), std::string::npos);
    const ColourData again = Read(written);
    // A bare name line holds no pairs, so only "truck" is left after the re-read.
    ASSERT_EQ(again.ColourSetList.Size(), 1u);
    EXPECT_EQ(again.ColourSetList.First()->Name, "truck");
}

// Written back as read, these sets would cost the sets after them, or themselves, at the next read.
TEST(ColourWriter, NoSetTurnsIntoACommentOrASectionEnd) {
    const ColourData data = Read("car\nend x\n #van, 1,2\nsedan, 3,4\nend\n");
    const std::string written = ColourFileText(data);
    // "end x" leaves nothing in the output, while the set read from " #van" keeps its leading
    // blank. Without that blank the line would start with "#".
    EXPECT_EQ(written, "col\r\nend\r\ncar\r\n #van, 1,2\r\nsedan, 3,4\r\nend\r\n");
    const ColourData again = Read(written);
    ASSERT_EQ(again.ColourSetList.Size(), 2u);
    // The re-read gives the name without the leading blank.
    EXPECT_EQ(again.ColourSetList.First()->Name, "#van");
    EXPECT_EQ(again.ColourSetList.Last()->Name, "sedan");
}

TEST(ColourWriter, VeryLongVehicleLineSurvivesReadWriteRead) {
    std::string line = "sedan";
    for (int i = 0; i < 5000; ++i) {
        line += ", " + std::to_string(i) + "," + std::to_string(-i);
    }
    // 5000 pairs make a line far past any short line buffer; it must come back unchanged.
    const std::string written = ColourFileText(Read("car\n" + line + "\n"));
    EXPECT_EQ(written, "col\r\nend\r\ncar\r\n" + line + "\r\nend\r\n");
    const ColourData again = Read(written);
    ASSERT_EQ(again.ColourSetList.Size(), 1u);
    std::size_t pairs = 0;
    // Pairs form a singly linked list from pFirstPair through pNext.
    for (const ColourPair* pair = again.ColourSetList.First()->pFirstPair; pair; pair = pair->pNext)
        ++pairs;
    EXPECT_EQ(pairs, 5000u);
    EXPECT_EQ(ColourFileText(again), written);
}

}  // namespace
}  // namespace torqlet
