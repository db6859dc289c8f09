#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "handling/handling_reader.h"
#include "handling/handling_writer.h"
#include "handling/vehicle_index.h"

namespace torqlet {
namespace {

// A handling file as the editor writes it, with the given number of vehicle lines of varied
// values; every tenth vehicle has a boat line, every tenth a bike line, every twentieth a flying
// line.
std::string GeneratedHandlingFile(int vehicles) {
    ListSet set;
    for (int i = 0; i < vehicles; ++i) {
        HandlingRecord record;
        const std::string name = "VEHICLE" + std::to_string(i);
        name.copy(record.Identifier, kIdentifierMaxLength);
        const float f = static_cast<float>(i % 997) / 7.0f;
        record.fMass = 800.0f + f * 13.1f;
        record.Dimensions = {2.0f + f / 100, 5.0f + f / 50, 1.5f + f / 200};
        record.CentreOfMass = {0.0f, -f / 300, 0.1f};
        record.nPercentSubmerged = 70 + i % 30;
        record.fTractionMultiplier = 0.7f + f / 1000;
        record.fTractionLoss = 0.8f;
        record.fTractionBias = 0.5f - f / 2000;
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
        record.nFlags = static_cast<std::uint32_t>(i * 2654435761u) & 0x7FFFFFF;
        record.nFrontLights = i % 4;
        record.nRearLights = (i / 4) % 4;
        HandlingRecord* owner = AppendHandlingRecord(set.HandlingList, record);
        SpecialData special;
        name.copy(special.Identifier, kIdentifierMaxLength);
        for (int v = 0; v < kSpecialValueCount; ++v) {
            special.Values[v] = f * static_cast<float>(v + 1) / 37.0f - 1.0f;
        }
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

void BM_ReadHandlingText(benchmark::State& state) {
    const std::string text = GeneratedHandlingFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto set = std::make_unique<ListSet>();
        ReadHandlingText(text, *set);
        benchmark::DoNotOptimize(set->HandlingList.Last());
        // Freeing the records is not part of reading.
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadHandlingText)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_WriteHandlingText(benchmark::State& state) {
    ListSet set;
    ReadHandlingText(GeneratedHandlingFile(static_cast<int>(state.range(0))), set);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = HandlingFileText(set);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriteHandlingText)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torqlet
