#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace torqlet {

// Where a writer puts the text of a file. The writer appends to text() and calls LineDone() after
// each line. A sink made with a hand-on function passes the text on in pieces of about
// kTextPieceBytes as it grows, each ending where a line ends, so that a file of any size is
// written through one small buffer that stays in the processor's cache; a sink without one keeps
// the whole text.
class TextSink {
  public:
    static constexpr std::size_t kTextPieceBytes = 256 * 1024;
    using HandOn = std::function<void(std::string_view piece)>;

    TextSink() = default;
    explicit TextSink(HandOn handOn) : handOn_(std::move(handOn)) {
        text_.reserve(kTextPieceBytes + kTextPieceBytes / 2);
    }

    std::string& text() { return text_; }

    void LineDone() {
        if (handOn_ && text_.size() >= kTextPieceBytes)
            HandOnText();
    }
    // Hands on what is left; a writer calls it once, after its last line.
    void Finish() {
        if (handOn_ && !text_.empty())
            HandOnText();
    }

  private:
    void HandOnText() {
        handOn_(text_);
        text_.clear();
    }

    std::string text_;
    HandOn handOn_;
};

}  // namespace torqlet
