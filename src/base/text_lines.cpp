/*
 * LineReader hands out a byte view as line pieces. FindLineEnd runs once at each line start and
 * caches where the text ends, whether a line feed follows and where the next line begins. Next
 * then gives either the whole rest of the line or a maxPiece-long cut of it. Every piece of one
 * long line carries the same lineNumber; the counter advances only with the last piece.
 */
#include "base/text_lines.h"

#include <cstring>

namespace torqlet {

LineReader::LineReader(std::string_view bytes, std::size_t maxPiece, bool keepExactFitLineEnd)
    : bytes_(bytes), maxPiece_(maxPiece), keepExactFitLineEnd_(keepExactFitLineEnd) {}

void LineReader::FindLineEnd() {
    const char* start = bytes_.data() + at_;
    const void* lineFeed = std::memchr(start, '\n', bytes_.size() - at_);
    if (lineFeed == nullptr) {
        textEnd_ = nextLine_ = bytes_.size();
        lineFeed_ = false;
        return;
    }
    const std::size_t end =
        static_cast<std::size_t>(static_cast<const char*>(lineFeed) - bytes_.data());
    // Only a carriage return directly before the line feed is dropped; a lone one stays in the
    // text. On an empty line the guard keeps end - 1 from reaching before the line.
    textEnd_ = end > at_ && bytes_[end - 1] == '\r' ? end - 1 : end;
    lineFeed_ = true;
    nextLine_ = end + 1;
}

bool LineReader::Next(LinePiece& piece) {
    // Empty input gives no piece, and a final line feed gives no empty trailing line, because at_
    // then equals the size.
    if (at_ >= bytes_.size()) {
        return false;
    }
    if (atLineStart_) {
        FindLineEnd();
    }
    piece.lineNumber = lineNumber_;
    piece.first = atLineStart_;
    const std::size_t rest = textEnd_ - at_;
    const std::size_t restWithLineFeed = rest + (lineFeed_ ? 1 : 0);
    const bool exactFit = keepExactFitLineEnd_ && lineFeed_ && rest == maxPiece_;
    // With maxPiece 1022, a 1022-character line plus its line feed counts 1023. Without exactFit
    // it is cut at 1022 and the next call yields an empty piece carrying only the line feed.
    if (maxPiece_ == 0 || restWithLineFeed <= maxPiece_ || exactFit) {
        piece.text = bytes_.substr(at_, rest);
        piece.lineFeed = lineFeed_;
        at_ = nextLine_;
        atLineStart_ = true;
        ++lineNumber_;
    } else {
        piece.text = bytes_.substr(at_, maxPiece_);
        piece.lineFeed = false;
        at_ += maxPiece_;
        atLineStart_ = false;
    }
    return true;
}

namespace {

std::string_view CutAt(std::string_view text, char end) {
    // An empty view may hold a null pointer, which memchr must not be given.
    const void* found = text.empty() ? nullptr : std::memchr(text.data(), end, text.size());
    return found ? text.substr(
                       0, static_cast<std::size_t>(static_cast<const char*>(found) - text.data()))
                 : text;
}

}  // namespace

// Two searches the library does many bytes at a time, rather than one byte by byte.
std::string_view CutAtLineEnd(std::string_view text) {
    return CutAt(CutAt(text, '\r'), '\n');
}

std::string_view CutAtZeroByte(std::string_view text) {
    return CutAt(text, '\0');
}

}  // namespace torqlet
