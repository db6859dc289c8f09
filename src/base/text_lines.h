#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torqlet {

// Longest piece of a line the handling and definition readers take at once; longer lines come
// in pieces, each read as a line of its own.
inline constexpr std::size_t kLinePieceLength = 1022;

// One piece of a line as a reader gets it. The file is seen as the game's text-mode reading sees
// it: a carriage return directly before a line feed is dropped, every other byte stays. The piece
// limit counts the line feed as one character.
struct LinePiece {
    std::string_view text;  // the piece without its line feed (and the carriage return before it)
    int lineNumber = 0;     // 1-based physical line of the file
    bool first = true;      // false for the second and later pieces of a long line
    bool lineFeed = false;  // the line ends within this piece with a line feed
};

// Cuts a file's bytes into lines the way a fixed-size line buffer does. Each line's end is found
// once, so lines of any length are read in linear time, and the bytes are never copied.
class LineReader {
  public:
    // maxPiece 0 reads whole lines of any length. With keepExactFitLineEnd a line of exactly
    // maxPiece characters takes its line feed along instead of leaving it as an empty piece.
    LineReader(std::string_view bytes, std::size_t maxPiece, bool keepExactFitLineEnd = false);

    bool Next(LinePiece& piece);

  private:
    void FindLineEnd();

    std::string_view bytes_;
    std::size_t at_ = 0;
    std::size_t maxPiece_;
    bool keepExactFitLineEnd_;
    int lineNumber_ = 1;
    bool atLineStart_ = true;
    // The current line: where its text ends, whether a line feed follows, where the next begins.
    std::size_t textEnd_ = 0;
    bool lineFeed_ = false;
    std::size_t nextLine_ = 0;
};

// The text up to its first carriage return or line feed: the line ends there.
std::string_view CutAtLineEnd(std::string_view text);

// The text up to its first zero byte, as a C text would end there.
std::string_view CutAtZeroByte(std::string_view text);

}  // namespace torqlet
