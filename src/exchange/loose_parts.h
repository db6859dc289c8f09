#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/game_session.h"

namespace torqlet {

// What the data files hold that belongs to no vehicle of the handling file: special lines without
// their vehicle (or replaced by a later line for it), definitions that name no vehicle, colour sets
// that no vehicle's definition names. Saves keep them, so diff tells their changes too.
struct LoosePart {
    std::string label;  // "boat line DOCKTUG", "definition OLDCAR", "colour set ghost"
    std::vector<std::pair<std::string, std::string>> values;  // (column, text as written)
};

// The loose parts in the order of their files: special lines, definitions, colour sets.
std::vector<LoosePart> LooseParts(const GameSession& data);

}  // namespace torqlet
