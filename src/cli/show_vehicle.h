#pragma once

#include <iosfwd>

#include "game/game_session.h"

namespace torqlet {

// Everything the editor shows of one vehicle: its handling values with column letters and field
// names, its special data, its definition and its colour pairs.
void PrintVehicle(const GameSession& data, const HandlingRecord& record, std::ostream& out);

}  // namespace torqlet
