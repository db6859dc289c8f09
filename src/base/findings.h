#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torqlet {

// What the next save does with a line that a reader told of.
enum class LineFate {
    Removed,          // the save drops the line, or what it holds, for good
    KeptNotEditable,  // the save writes it back, but the editor can never show or edit it
};

// One thing a reader met that the next save would lose or that can never be edited.
struct Finding {
    std::string file;    // the path the reader was given, or the name a text was read under
    int line = 0;        // 1-based; 0 when the finding is not about one line
    std::string reason;  // in a modder's words: "column P: expected F, R or 4"
    std::string text;    // the line itself, without its line end
    LineFate fate = LineFate::Removed;
};

// Where the three readers send what they find.
class FindingSink {
  public:
    virtual ~FindingSink() = default;
    virtual void Add(Finding finding) = 0;
    // Whether lines a save keeps are to be told too. A caller that only asks what a save would
    // remove says no, and the readers skip the checks that find nothing else.
    virtual bool WantsKept() const { return true; }
};

// A sink that keeps every finding in the order it was told; with LinesTold::RemovedOnly, only
// those of lines a save removes.
enum class LinesTold { All, RemovedOnly };
class FindingList final : public FindingSink {
  public:
    explicit FindingList(LinesTold told = LinesTold::All) : told_(told) {}

    void Add(Finding finding) override {
        if (told_ == LinesTold::All || finding.fate == LineFate::Removed)
            findings.push_back(std::move(finding));
    }
    bool WantsKept() const override { return told_ == LinesTold::All; }

    std::vector<Finding> findings;

  private:
    LinesTold told_;
};

// A finding keeps at most this many characters of its line and of its reason, the last three
// "...": the finding says where the line is, and a line of a million characters found wrong a
// hundred thousand times must not be copied as often.
inline constexpr std::size_t kFindingTextLimit = 300;

inline std::string Shortened(std::string_view text) {
    if (text.size() <= kFindingTextLimit)
        return std::string(text);
    std::string shortened(text.substr(0, kFindingTextLimit - 3));
    shortened += "...";
    return shortened;
}

// What a reader holds while it reads one file: the sink, if anybody asked, and the file's name.
// Without a sink every call does nothing, so that the editor's start-up pays nothing for it.
class FileFindings {
  public:
    FileFindings() = default;
    FileFindings(FindingSink* sink, std::string file)
        : sink_(sink), keptWanted_(sink && sink->WantsKept()), file_(std::move(file)) {}

    bool Wanted() const { return sink_ != nullptr; }
    // Whether findings of lines that a save keeps are wanted too.
    bool KeptWanted() const { return keptWanted_; }

    void Add(int line, std::string reason, std::string_view text, LineFate fate) const {
        if (sink_ && (keptWanted_ || fate == LineFate::Removed))
            sink_->Add({file_, line, Shortened(reason), Shortened(text), fate});
    }
    void Removed(int line, std::string reason, std::string_view text) const {
        Add(line, std::move(reason), text, LineFate::Removed);
    }
    void KeptNotEditable(int line, std::string reason, std::string_view text) const {
        Add(line, std::move(reason), text, LineFate::KeptNotEditable);
    }

  private:
    FindingSink* sink_ = nullptr;
    bool keptWanted_ = false;
    std::string file_;
};

}  // namespace torqlet
