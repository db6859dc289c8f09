#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torqlet {

// Longest piece of a line the handling and definition readers take at once; longer lines come
// in pieces, each read as a line of its own.
inline constexpr std::size_t kLinePieceLength = 1022;

// The file's bytes as the game's text-mode reading sees them: a carriage return directly before a
// line feed is dropped; every other byte stays.
std::string DropCarriageReturnsBeforeLineFeeds(std::string_view bytes);

// One piece of a line as a reader gets it: at most the piece limit of characters, with the line
// feed at its end when the line ends within the piece.
struct LinePiece {
    std::string_view text;
    int lineNumber = 0;  // 1-based physical line of the file
    bool first = true;   // false for the second and later pieces of a long line
};

// Cuts text (already without CR before LF) into lines the way a fixed-size line buffer does.
class LineReader {
  public:
    // maxPiece 0 reads whole lines of any length. With keepExactFitLineEnd a line of exactly
    // maxPiece characters takes its line feed along instead of leaving it as an empty piece.
    LineReader(std::string_view text, std::size_t maxPiece, bool keepExactFitLineEnd = false);

    bool Next(LinePiece& piece);

  private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t maxPiece_;
    bool keepExactFitLineEnd_;
    int lineNumber_ = 1;
    bool atLineStart_ = true;
};

// Cuts the text at its first carriage return or line feed: the line ends there.
void CutAtLineEnd(std::string& text);

}  // namespace torqlet
