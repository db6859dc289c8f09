#pragma once

#include <string>
#include <vector>

#include "exchange/vehicle_table.h"
#include "game/game_session.h"

namespace torqlet {

// What changed from one vehicle table to another, one line a change, vehicles matched by name (a
// name's first vehicle with its first, and so on), values compared as written:
//   NAME COLUMN OLD -> NEW                   a value ("(none)" for no colour pairs)
//   NAME added / NAME removed                a vehicle
//   NAME boat line added / ... removed       a boat, bike or flying line, a definition, a colour
//   set
// Changes and removals come in the order of the first table, then the added vehicles.
std::vector<std::string> TableDifferences(const std::vector<VehicleTableRow>& before,
                                          const std::vector<VehicleTableRow>& after);

// TableDifferences(before, VehicleTable(data)), with each row of the game's table made only to be
// compared: a game whose vehicles kept their names and order never holds the second table whole.
std::vector<std::string> TableDifferencesSince(const std::vector<VehicleTableRow>& before,
                                               const GameSession& data);

// What changed from one game to another: TableDifferences of their vehicles, then the changes of
// the parts that belong to no vehicle (LooseParts), matched by label in the same way:
//   boat line NAME boat.ThrustY OLD -> NEW, definition NAME added, colour set NAME removed
std::vector<std::string> GameDifferences(const GameSession& before, const GameSession& after);

}  // namespace torqlet
