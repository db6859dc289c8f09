#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "handling/handling_record.h"

namespace torqlet {

// Game files of a chosen size for the benchmarks, with the names of one game: the definitions'
// handling identifiers are the handling file's "VEHICLE0", "VEHICLE1", ...

// A handling file as the editor writes it, with the given number of vehicle lines of varied
// values; every tenth vehicle has a boat line, every tenth a bike line, every twentieth a flying
// line.
std::string GeneratedHandlingFile(int vehicles);

// A colour file of about the given number of lines: a tenth palette lines, the rest vehicles
// with two to eight pairs each.
std::string GeneratedColourFile(int lines);

// A definition file as modders keep it: a few kept lines, then a cars section of lineCount / 2
// definitions naming VEHICLE0 onwards, and an objs section of as many objects.
std::string GeneratedDefinitionFile(int lineCount);

// Vehicles VEHICLE0 to VEHICLE(count - 1), for linking definitions without a handling file.
VehicleList GeneratedVehicles(int count);

// The bytes of a generated game's files, as written.
struct GeneratedGameFiles {
    std::string handling;  // data\handling.cfg, and its backup data\handling.cfg.original
    std::string definitions;
    std::string colours;
};

// A game of the given number of vehicles, each with a definition and a colour line.
GeneratedGameFiles GeneratedGame(int vehicles);

// Writes the game under gameDir/data with the one-time backups in place, as after the editor's
// first start. False when a file could not be written.
bool WriteGeneratedGame(const std::string& gameDir, const GeneratedGameFiles& files);

}  // namespace torqlet
