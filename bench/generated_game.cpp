// Generated game files for the benchmarks.
#include "generated_game.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "base/file_io.h"
#include "handling/handling_writer.h"
#include "handling/vehicle_columns.h"
#include "handling/vehicle_index.h"

namespace torqlet {

// Fills a ListSet with records whose values derive from the index, then writes it through
// HandlingFileText, so the text has the writer's own layout.
std::string GeneratedHandlingFile(int vehicles) {
    ListSet set;
    for (int i = 0; i < vehicles; ++i) {
        HandlingRecord record;
        const std::string name = "VEHICLE" + std::to_string(i);
        name.copy(record.Identifier, kIdentifierMaxLength);
        // f repeats every 997 vehicles, from 0 to 996 / 7, about 142.3, so values vary without
        // growing with the count; for example, i = 1000 gives f = 3/7.
        const float f = static_cast<float>(i % 997) / 7.0f;
        record.fMass = 800.0f + f * 13.1f;
        record.Dimensions = {2.0f + f / 100, 5.0f + f / 50, 1.5f + f / 200};
        record.CentreOfMass = {0.0f, -f / 300, 0.1f};
        record.nPercentSubmerged = 70 + i % 30;
        record.fTractionMultiplier = 0.7f + f / 1000;
        record.fTractionLoss = 0.8f;
        record.fTractionBias = 0.5f - f / 2000;
        // Indexing the three-letter literals with i % 3 cycles the two characters: i = 4 picks 'R'
        // and 'D'.
        record.TransmissionData = {5, 150.0f + f, 20.0f + f / 10, "FR4"[i % 3], "PDE"[i % 3]};
        record.fBrakeDeceleration = 6.5f + f / 100;
        record.fBrakeBias = 0.55f;
        record.bABS = i % 2;
        record.fSteeringLock = 30.0f;
        record.fSuspensionForceLevel = 1.4f + f / 500;
        record.fSuspensionDampingLevel = 0.1f;
        record.fSeatOffsetDistance = 0.25f;
        record.fCollisionDamageMultiplier = 0.75f;
        record.nMonetaryValue = 10000 + i;
        record.fSuspensionUpperLimit = 0.3f;
        record.fSuspensionLowerLimit = -0.15f - f / 1000;
        record.fSuspensionBias = 0.5f;
        record.fSuspensionAntiDiveMultiplier = 0.0f;
        // Multiplying by a large odd constant scatters the flag bits between vehicles; the mask
        // keeps the low 27 bits.
        record.nFlags = static_cast<std::uint32_t>(i * 2654435761u) & 0x7FFFFFF;
        record.nFrontLights = i % 4;
        record.nRearLights = (i / 4) % 4;
        // The returned pointer is the record that the boat, bike or flying line below is attached
        // to.
        HandlingRecord* owner = AppendHandlingRecord(set.HandlingList, record);
        SpecialData special;
        name.copy(special.Identifier, kIdentifierMaxLength);
        for (int v = 0; v < kSpecialValueCount; ++v) {
            special.Values[v] = f * static_cast<float>(v + 1) / 37.0f - 1.0f;
        }
        // Boats fall on i % 10 == 3 and bikes on 7; flying needs i % 20 == 11, which leaves i % 10
        // == 1, so no vehicle gets two special lines.
        if (i % 10 == 3)
            AppendSpecialDataTo(set.BoatList, special, SpecialKind::Boat, owner);
        if (i % 10 == 7)
            AppendSpecialDataTo(set.BikeList, special, SpecialKind::Bike, owner);
        if (i % 20 == 11) {
            AppendSpecialDataTo(set.FlyingList, special, SpecialKind::Flying, owner);
        }
    }
    return HandlingFileText(set);
}

// Palette lines come first, each with a comment and a name; each vehicle line then gets 2 + i % 7
// pairs, two to eight, whose indices wrap around the palette count.
std::string GeneratedColourFile(int lines) {
    const int paletteLines = lines / 10;
    std::string text = "# generated\r\ncol\r\n";
    for (int i = 0; i < paletteLines; ++i) {
        text += std::to_string(i % 256) + "," + std::to_string((i * 7) % 256) + "," +
                std::to_string((i * 13) % 256) + "\t\t# " + std::to_string(i) + " colour number " +
                std::to_string(i) + "\t\tname" + std::to_string(i % 40) + "\r\n";
    }
    text += "end\r\ncar\r\n";
    // Vehicle lines are numbered from the palette count up to lines - 4: for example, 1,104 lines
    // give vehicles 110 to 1,099.
    for (int i = paletteLines; i < lines - 4; ++i) {
        text += "vehicle" + std::to_string(i);
        for (int pair = 0; pair < 2 + i % 7; ++pair) {
            text += ", " + std::to_string((i + pair) % paletteLines) + "," +
                    std::to_string((i * 3 + pair) % paletteLines);
        }
        text += "\r\n";
    }
    text += "end\r\n";
    return text;
}

// The first lineCount / 2 indices become car definitions named VEHICLE0 onwards, with ids from 90
// and alternating between kept and other. The remaining indices become objs lines numbered on from
// there.
std::string GeneratedDefinitionFile(int lineCount) {
    std::string file = "# generated definitions\r\n\r\ncars\r\n";
    char line[160];
    const int vehicles = lineCount / 2;
    for (int i = 0; i < vehicles; ++i) {
        std::snprintf(
            line, sizeof line,
            "%d, model%d, Vehicle%d, %s, VEHICLE%d, null, %s, normal, 10, 7, 0x%X, %d, 0.%d\r\n",
            90 + i, i, i, i % 3 == 0 ? "car" : (i % 3 == 1 ? "bike" : "boat"), i,
            i % 2 ? "kept" : "other", i, 250 + i % 7, 5 + i % 5);
        file += line;
    }
    file += "end\r\nobjs\r\n";
    for (int i = vehicles; i < lineCount; ++i) {
        std::snprintf(line, sizeof line, "%d, wheel_%d, generic, 1, 30.5, %d\r\n", i, i, i % 100);
        file += line;
    }
    file += "end\r\n";
    return file;
}

// Only the identifier is set; every other field keeps HandlingRecord's defaults.
VehicleList GeneratedVehicles(int count) {
    VehicleList vehicles;
    for (int i = 0; i < count; ++i) {
        HandlingRecord record;
        const std::string name = "VEHICLE" + std::to_string(i);
        name.copy(record.Identifier, kIdentifierMaxLength);
        vehicles.Append(record);
    }
    return vehicles;
}

// Twice the vehicle count as definition lines gives one definition per vehicle, and the colour
// size uses the same formula as the exchange benchmark.
GeneratedGameFiles GeneratedGame(int vehicles) {
    return {GeneratedHandlingFile(vehicles), GeneratedDefinitionFile(2 * vehicles),
            GeneratedColourFile(vehicles + vehicles / 10 + 4)};
}

bool WriteGeneratedGame(const std::string& gameDir, const GeneratedGameFiles& files) {
    const std::string data = gameDir + "/data/";
    std::error_code error;
    // The error_code overload does not throw; a directory that could not be made shows up as the
    // writes below failing.
    std::filesystem::create_directories(data, error);
    bool written = true;
    for (const auto& [name, bytes] : {std::pair{"handling.cfg", &files.handling},
                                      {"default.ide", &files.definitions},
                                      {"carcols.dat", &files.colours}}) {
        // Each file is written under its own name and again with ".original". Because of the &&
        // short-circuit, no later write is tried after the first failure.
        for (const char* suffix : {"", ".original"}) {
            written =
                written && WriteFileAtomically(data + name + suffix, *bytes) == WriteFailure::None;
        }
    }
    return written;
}

}  // namespace torqlet
