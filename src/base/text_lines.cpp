#include "base/text_lines.h"

namespace torqlet {

std::string DropCarriageReturnsBeforeLineFeeds(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t from = 0;
    for (std::size_t lineFeed = bytes.find('\n'); lineFeed != std::string_view::npos;
         lineFeed = bytes.find('\n', lineFeed + 1)) {
        const bool carriageReturn = lineFeed > from && bytes[lineFeed - 1] == '\r';
        text.append(bytes.substr(from, lineFeed - from - (carriageReturn ? 1 : 0)));
        text += '\n';
        from = lineFeed + 1;
    }
    text.append(bytes.substr(from));
    return text;
}

LineReader::LineReader(std::string_view text, std::size_t maxPiece, bool keepExactFitLineEnd)
    : text_(text), maxPiece_(maxPiece), keepExactFitLineEnd_(keepExactFitLineEnd) {}

bool LineReader::Next(LinePiece& piece) {
    if (at_ >= text_.size()) {
        return false;
    }
    const std::size_t lineFeed = text_.find('\n', at_);
    std::size_t end = lineFeed == std::string_view::npos ? text_.size() : lineFeed + 1;
    if (maxPiece_ > 0 && end - at_ > maxPiece_) {
        const bool exactFit = lineFeed == at_ + maxPiece_;
        end = at_ + maxPiece_ + (keepExactFitLineEnd_ && exactFit ? 1 : 0);
    }
    piece.text = text_.substr(at_, end - at_);
    piece.lineNumber = lineNumber_;
    piece.first = atLineStart_;
    at_ = end;
    atLineStart_ = !piece.text.empty() && piece.text.back() == '\n';
    if (atLineStart_) {
        ++lineNumber_;
    }
    return true;
}

void CutAtLineEnd(std::string& text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end != std::string::npos) {
        text.resize(end);
    }
}

}  // namespace torqlet
