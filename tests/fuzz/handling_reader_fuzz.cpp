// Feeds arbitrary bytes to the handling reader, with and without a findings report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "handling/handling_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    torqlet::ListSet plain;
    torqlet::ReadHandlingText(bytes, plain);

    torqlet::ListSet reported;
    torqlet::FindingList report;
    torqlet::ReadHandlingText(bytes, reported, torqlet::FileFindings(&report, "fuzz"));
    // The report only watches: it must not change what is read.
    if (plain.HandlingList.Size() != reported.HandlingList.Size() ||
        plain.BoatList.Size() != reported.BoatList.Size() ||
        plain.BikeList.Size() != reported.BikeList.Size() ||
        plain.FlyingList.Size() != reported.FlyingList.Size()) {
        __builtin_trap();
    }
    return 0;
}
