// Feeds arbitrary bytes to the vehicle definition reader, linked against a few vehicles.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "definitions/definition_reader.h"
#include "handling/handling_reader.h"

namespace {

// Two vehicle lines are read before each input, giving the definition reader a handling list to
// read against.
constexpr std::string_view kVehicles =
    "SANDPIPER 1550.0 1.9 4.9 1.5 0.0 0.0 0.0 75 0.84 0.77 0.52 4 150.0 21.8 R P 6.9 0.55 0 35.0 "
    "1.28 0.10 0.25 0.80 16000 0.27 -0.17 0.50 0.0 2 0 1\n"
    "CORAL 1100.0 1.9 3.8 1.5 0.0 0.0 0.1 75 0.84 0.83 0.54 4 133.0 24.1 F P 5.9 0.6 0 35.0 1.7 "
    "0.12 0.2 1.0 8500 0.25 -0.15 0.5 0.0 0 1 1\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    torqlet::ListSet set;
    // A fresh set on each run keeps nothing from one input to the next.
    torqlet::ReadHandlingText(kVehicles, set);
    torqlet::DefinitionLists lists;
    torqlet::FindingList report;
    // Odd sizes collect findings into a report; even sizes read without one.
    torqlet::ReadDefinitionText(bytes, lists, set.HandlingList,
                                torqlet::FileFindings(size % 2 ? &report : nullptr, "fuzz"));
    return 0;
}
