#include "colours/colour_checks.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "base/text_set.h"

namespace torqlet {
namespace {

// The palette's colours by number: they are numbered from 0 in reading order, so a table of
// flags answers for each of the many pairs at once.
class PaletteNumbers {
  public:
    explicit PaletteNumbers(const ColourData& data) {
        for (const PaletteColour& colour : data.PaletteList) {
            if (colour.nIndex < 0)
                continue;
            const auto index = static_cast<std::size_t>(colour.nIndex);
            if (index >= present_.size())
                present_.resize(index + 1, false);
            present_[index] = true;
        }
    }
    bool Has(std::int32_t index) const {
        return index >= 0 && static_cast<std::size_t>(index) < present_.size() &&
               present_[static_cast<std::size_t>(index)];
    }

  private:
    std::vector<bool> present_;
};

// A missing colour is told once per line, with the first pair that names it: a line of a hundred
// thousand pairs naming it must not give as many findings.
struct MissingColour {
    std::int32_t colour;
    const ColourPair* firstPair;
    std::size_t pairs;
};

// More missing colours than this on one line are told together.
constexpr std::size_t kMissingColoursTold = 10;

void ReportMissingColour(const ReadColourSetLine& read, const MissingColour& missing, bool showLine,
                         const FileFindings& findings) {
    std::string reason = "set " + read.set->Name + ": pair ";
    AppendInt(reason, missing.firstPair->nColour1);
    reason += ',';
    AppendInt(reason, missing.firstPair->nColour2);
    if (missing.pairs > 1) {
        reason += " and " + std::to_string(missing.pairs - 1) + " more pairs name colour ";
    } else {
        reason += " names colour ";
    }
    AppendInt(reason, missing.colour);
    reason += ", which the palette does not have";
    findings.KeptNotEditable(read.lineNumber, std::move(reason),
                             showLine ? read.line : std::string_view());
}

void CheckPairColours(const PaletteNumbers& palette, const ReadColourSetLine& read,
                      const FileFindings& findings) {
    std::vector<MissingColour> missing;
    std::unordered_map<std::int32_t, std::size_t> missingAt;
    const auto note = [&](std::int32_t colour, const ColourPair* pair) {
        if (palette.Has(colour))
            return;
        const auto [at, added] = missingAt.try_emplace(colour, missing.size());
        if (added) {
            missing.push_back({colour, pair, 1});
        } else {
            ++missing[at->second].pairs;
        }
    };
    for (const ColourPair* pair = read.set->pFirstPair; pair; pair = pair->pNext) {
        note(pair->nColour1, pair);
        if (pair->nColour2 != pair->nColour1)
            note(pair->nColour2, pair);
    }
    // A long line is shown with its first finding only.
    const bool showAgain = ShowLineWithEachFinding(read.line);
    bool showLine = true;
    for (std::size_t i = 0; i < missing.size() && i < kMissingColoursTold; ++i) {
        ReportMissingColour(read, missing[i], std::exchange(showLine, showAgain), findings);
    }
    if (missing.size() > kMissingColoursTold) {
        findings.KeptNotEditable(read.lineNumber,
                                 "set " + read.set->Name + ": pairs name " +
                                     std::to_string(missing.size() - kMissingColoursTold) +
                                     " more colours that the palette does not have",
                                 showLine ? read.line : std::string_view());
    }
}

}  // namespace

void CheckColourSets(const ColourData& data, const std::vector<ReadColourSetLine>& readSets,
                     const FileFindings& findings) {
    const PaletteNumbers palette(data);
    // Walk the whole list, so that sets made before this read still count as earlier ones;
    // readSets is in list order, so each set read now is the next entry.
    // Views of the names in the data, which outlives the walk: no copy of each name.
    TextSet namesSeen(data.ColourSetList.Size());
    auto read = readSets.begin();
    for (const CarColourSet& set : data.ColourSetList) {
        const bool repeated = !namesSeen.Insert(set.Name);
        if (read == readSets.end() || read->set != &set) {
            continue;
        }
        if (repeated) {
            findings.KeptNotEditable(
                read->lineNumber,
                "duplicate colour set " + set.Name + ": the editor always edits the first",
                read->line);
        }
        CheckPairColours(palette, *read, findings);
        ++read;
    }
}

}  // namespace torqlet
