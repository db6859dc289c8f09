#include "colours/colour_checks.h"

#include <cstddef>
#include <unordered_set>
#include <utility>

#include "base/numbers.h"

namespace torqlet {
namespace {

void ReportMissingColour(const ReadColourSetLine& read, const ColourPair& pair, std::int32_t colour,
                         bool showLine, const FileFindings& findings) {
    std::string reason = "set " + read.set->Name + ": pair ";
    AppendInt(reason, pair.nColour1);
    reason += ',';
    AppendInt(reason, pair.nColour2);
    reason += " names colour ";
    AppendInt(reason, colour);
    reason += ", which the palette does not have";
    findings.KeptNotEditable(read.lineNumber, std::move(reason),
                             showLine ? read.line : std::string_view());
}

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

void CheckPairColours(const PaletteNumbers& palette, const ReadColourSetLine& read,
                      const FileFindings& findings) {
    const bool showAgain = ShowLineWithEachFinding(read.line);
    bool showLine = true;
    for (const ColourPair* pair = read.set->pFirstPair; pair; pair = pair->pNext) {
        if (!palette.Has(pair->nColour1)) {
            ReportMissingColour(read, *pair, pair->nColour1, std::exchange(showLine, showAgain),
                                findings);
        }
        if (pair->nColour2 != pair->nColour1 && !palette.Has(pair->nColour2)) {
            ReportMissingColour(read, *pair, pair->nColour2, std::exchange(showLine, showAgain),
                                findings);
        }
    }
}

}  // namespace

void CheckColourSets(const ColourData& data, const std::vector<ReadColourSetLine>& readSets,
                     const FileFindings& findings) {
    const PaletteNumbers palette(data);
    // Walk the whole list, so that sets made before this read still count as earlier ones;
    // readSets is in list order, so each set read now is the next entry.
    // Views of the names in the data, which outlives the walk: no copy of each name.
    std::unordered_set<std::string_view> namesSeen;
    namesSeen.reserve(data.ColourSetList.Size());
    auto read = readSets.begin();
    for (const CarColourSet& set : data.ColourSetList) {
        const bool repeated = !namesSeen.insert(set.Name).second;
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
