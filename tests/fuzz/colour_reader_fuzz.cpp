// Feeds arbitrary bytes to the colour file reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "colours/colour_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    torqlet::ColourData colours;
    torqlet::FindingList report;
    // An odd input size passes a report that collects findings, and an even size passes none, so
    // one corpus drives the reader both ways.
    torqlet::ReadColourText(bytes, colours,
                            torqlet::FileFindings(size % 2 ? &report : nullptr, "fuzz"));
    return 0;
}
