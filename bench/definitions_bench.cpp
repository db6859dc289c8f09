// Reading and writing vehicle definition files of 1,000 to 100,000 lines; every definition links
// to a vehicle of its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "definitions/definition_reader.h"
#include "definitions/definition_writer.h"
#include "generated_game.h"

namespace torqlet {
namespace {

void BM_ReadDefinitions(benchmark::State& state) {
    const std::string file = GeneratedDefinitionFile(static_cast<int>(state.range(0)));
    VehicleList vehicles = GeneratedVehicles(static_cast<int>(state.range(0)) / 2);
    for (auto _ : state) {
        DefinitionLists lists;
        ReadDefinitionText(file, lists, vehicles);
        benchmark::DoNotOptimize(lists.IdeLineList.Last());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_ReadDefinitions)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_WriteDefinitions(benchmark::State& state) {
    const std::string file = GeneratedDefinitionFile(static_cast<int>(state.range(0)));
    VehicleList vehicles = GeneratedVehicles(static_cast<int>(state.range(0)) / 2);
    DefinitionLists lists;
    ReadDefinitionText(file, lists, vehicles);
    std::size_t written = 0;
    for (auto _ : state) {
        const std::string text = DefinitionFileText(lists);
        written = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(written));
}
BENCHMARK(BM_WriteDefinitions)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torqlet
