#include "base/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torqlet {
namespace {

// Each piece as "line:text", with "+" before the line number of a later piece of a long line.
std::vector<std::string> Pieces(std::string_view text, std::size_t maxPiece,
                                bool exactFit = false) {
    std::vector<std::string> pieces;
    LineReader reader(text, maxPiece, exactFit);
    LinePiece piece;
    while (reader.Next(piece)) {
        std::string described = piece.first ? "" : "+";
        described += std::to_string(piece.lineNumber);
        described += ':';
        described += piece.text;
        if (piece.lineFeed)
            described += '\n';
        pieces.push_back(described);
    }
    return pieces;
}

using Lines = std::vector<std::string>;

TEST(LineReader, DropsOnlyTheCarriageReturnDirectlyBeforeALineFeed) {
    EXPECT_EQ(Pieces("a\r\nb\rc\r\r\nd\r", 0), (Lines{"1:a\n", "2:b\rc\r\n", "3:d\r"}));
    EXPECT_EQ(Pieces("\r\n\r", 0), (Lines{"1:\n", "2:\r"}));
    // The piece limit counts the line as it is without that carriage return.
    EXPECT_EQ(Pieces("abc\r\nd", 3), (Lines{"1:abc", "+1:\n", "2:d"}));
    EXPECT_EQ(Pieces("abc\r\nd", 3, true), (Lines{"1:abc\n", "2:d"}));
    EXPECT_EQ(Pieces("ab\r\r\n", 3), (Lines{"1:ab\r", "+1:\n"}));
    EXPECT_EQ(Pieces("abcd\r\r\n", 3), (Lines{"1:abc", "+1:d\r\n"}));
}

TEST(LineReader, KeepsTheLineFeedInItsPiece) {
    EXPECT_EQ(Pieces("ab\ncd", 0), (Lines{"1:ab\n", "2:cd"}));
    EXPECT_EQ(Pieces("\n\n", 0), (Lines{"1:\n", "2:\n"}));
    EXPECT_EQ(Pieces("", 0), Lines{});
    EXPECT_EQ(Pieces("a\rb\n", 0), (Lines{"1:a\rb\n"}));
}

TEST(LineReader, CutsLongLinesIntoPieces) {
    EXPECT_EQ(Pieces("abcdefg\nh", 3), (Lines{"1:abc", "+1:def", "+1:g\n", "2:h"}));
    EXPECT_EQ(Pieces("abcdef", 3), (Lines{"1:abc", "+1:def"}));
    EXPECT_EQ(Pieces("ab\n", 3), (Lines{"1:ab\n"}));
    // A line of exactly the limit leaves its line feed as a piece of its own, unless asked.
    EXPECT_EQ(Pieces("abc\nd", 3), (Lines{"1:abc", "+1:\n", "2:d"}));
    EXPECT_EQ(Pieces("abc\nd", 3, true), (Lines{"1:abc\n", "2:d"}));
    EXPECT_EQ(Pieces("abcd\ne", 3, true), (Lines{"1:abc", "+1:d\n", "2:e"}));
}

TEST(LineReader, LongLineOfTheHandlingReader) {
    const std::string text = std::string(1100, 'x') + "\nnext";
    LineReader reader(text, 1022);
    LinePiece piece;
    ASSERT_TRUE(reader.Next(piece));
    EXPECT_EQ(piece.text.size(), 1022u);
    ASSERT_TRUE(reader.Next(piece));
    EXPECT_EQ(piece.text, std::string(78, 'x'));
    EXPECT_TRUE(piece.lineFeed);
    EXPECT_FALSE(piece.first);
    ASSERT_TRUE(reader.Next(piece));
    EXPECT_EQ(piece.text, "next");
    EXPECT_EQ(piece.lineNumber, 2);
    EXPECT_FALSE(reader.Next(piece));
}

TEST(CutAtLineEnd, EndsTheTextAtTheFirstCarriageReturnOrLineFeed) {
    for (const auto& [text, cut] : {std::pair{"ab\r\ncd", "ab"},
                                    {"ab\ncd\r", "ab"},
                                    {"ab", "ab"},
                                    {"\nx", ""},
                                    {"a\rb", "a"}}) {
        EXPECT_EQ(CutAtLineEnd(text), cut) << text;
    }
}

// Every piece of a line of megabytes, the last one with the line feed; the line's end is found
// once, not again for every piece.
TEST(LineReader, ReadsAVeryLongLineInPieces) {
    const std::string text = std::string(3'000'000, 'x') + "\r\nnext";
    LineReader reader(text, kLinePieceLength);
    LinePiece piece;
    std::size_t pieces = 0;
    std::size_t bytes = 0;
    while (reader.Next(piece) && piece.lineNumber == 1) {
        ++pieces;
        bytes += piece.text.size();
    }
    EXPECT_EQ(bytes, 3'000'000u);
    EXPECT_EQ(pieces, (3'000'000u + kLinePieceLength) / kLinePieceLength);
    EXPECT_EQ(piece.text, "next");
}

}  // namespace
}  // namespace torqlet
