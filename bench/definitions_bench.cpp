// Reading and writing vehicle definition files of 1,000 to 100,000 definitions, each linking to a
// vehicle of its own among as many. Reading is timed without freeing the lists; x_bare compares it
// with the bare tokenizer over the same bytes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bare_tokenizer.h"
#include "definitions/definition_reader.h"
#include "definitions/definition_writer.h"
#include "generated_game.h"

namespace torqlet {
namespace {

// Times reading a generated definition file of as many definitions as the argument, each linking
// to a vehicle of its own; freeing what was read is left out.
template <typename Read>
void TimeDefinitionReading(benchmark::State& state, const std::string& file, Read read) {
    for (auto _ : state) {
        auto lists = std::make_unique<DefinitionLists>();
        read(*lists);
        benchmark::DoNotOptimize(lists->IdeLineList.Last());
        state.PauseTiming();
        lists.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(file.size()));
    ReportTimesBareTokenizer(state, file);
}

void BM_ReadDefinitions(benchmark::State& state) {
    const int definitions = static_cast<int>(state.range(0));
    const std::string file = GeneratedDefinitionFile(2 * definitions);
    VehicleList vehicles = GeneratedVehicles(definitions);
    TimeDefinitionReading(
        state, file, [&](DefinitionLists& lists) { ReadDefinitionText(file, lists, vehicles); });
}
BENCHMARK(BM_ReadDefinitions)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// As the game's start-up and torqlet-cli read it: linking by the vehicle index that reading the
// handling file built, so that only the definitions' own reading is timed.
void BM_ReadDefinitionsByHandlingIndex(benchmark::State& state) {
    const int definitions = static_cast<int>(state.range(0));
    const std::string file = GeneratedDefinitionFile(2 * definitions);
    const VehicleList vehicles = GeneratedVehicles(definitions);
    const VehicleIndex index(vehicles);
    TimeDefinitionReading(state, file,
                          [&](DefinitionLists& lists) { ReadDefinitionText(file, lists, index); });
}
BENCHMARK(BM_ReadDefinitionsByHandlingIndex)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void BM_WriteDefinitions(benchmark::State& state) {
    const int definitions = static_cast<int>(state.range(0));
    VehicleList vehicles = GeneratedVehicles(definitions);
    DefinitionLists lists;
    ReadDefinitionText(GeneratedDefinitionFile(2 * definitions), lists, vehicles);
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
