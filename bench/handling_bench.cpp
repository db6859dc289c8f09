#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "generated_game.h"
#include "handling/handling_reader.h"
#include "handling/handling_writer.h"

namespace torqlet {
namespace {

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
