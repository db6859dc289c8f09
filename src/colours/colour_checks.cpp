#include "colours/colour_checks.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/numbers.h"

namespace torqlet {
namespace {

// A missing colour is told once per line, with the first pair that names it: a line of a hundred
// thousand pairs naming it must not give as many findings.
struct MissingColour {
    std::int32_t colour;
    const ColourPair* firstPair;
    std::size_t pairs;
};

// More missing colours than this on one line are told together.
constexpr std::size_t kMissingColoursTold = 10;

void ReportMissingColour(const ReadColourSetLine& read, const MissingColour& missing,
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
    findings.KeptNotEditable(read.lineNumber, std::move(reason), read.line);
}

void CheckPairColours(const std::unordered_set<std::int32_t>& palette,
                      const ReadColourSetLine& read, const FileFindings& findings) {
    std::vector<MissingColour> missing;
    std::unordered_map<std::int32_t, std::size_t> missingAt;
    const auto note = [&](std::int32_t colour, const ColourPair* pair) {
        if (palette.contains(colour))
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
    for (std::size_t i = 0; i < missing.size() && i < kMissingColoursTold; ++i) {
        ReportMissingColour(read, missing[i], findings);
    }
    if (missing.size() > kMissingColoursTold) {
        findings.KeptNotEditable(read.lineNumber,
                                 "set " + read.set->Name + ": pairs name " +
                                     std::to_string(missing.size() - kMissingColoursTold) +
                                     " more colours that the palette does not have",
                                 read.line);
    }
}

}  // namespace

void CheckColourSets(const ColourData& data, const std::vector<ReadColourSetLine>& readSets,
                     const FileFindings& findings) {
    std::unordered_set<std::int32_t> palette;
    for (const PaletteColour& colour : data.PaletteList) {
        palette.insert(colour.nIndex);
    }
    // Walk the whole list, so that sets made before this read still count as earlier ones;
    // readSets is in list order, so each set read now is the next entry.
    std::unordered_set<std::string> namesSeen;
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
