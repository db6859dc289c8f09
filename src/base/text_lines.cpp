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
    const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - bytes_.data());
    textEnd_ = end > at_ && bytes_[end - 1] == '\r' ? end - 1 : end;
    lineFeed_ = true;
    nextLine_ = end + 1;
}

bool LineReader::Next(LinePiece& piece) {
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

std::string_view CutAtLineEnd(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    return text.substr(0, end);
}

std::string_view CutAtZeroByte(std::string_view text) {
    const void* zero = std::memchr(text.data(), '\0', text.size());
    return zero ? text.substr(0, static_cast<std::size_t>(static_cast<const char*>(zero) - text.data()))
                : text;
}

}  // namespace torqlet
