// Reading and writing handling files of 1,000 to 100,000 vehicles. Reading is timed without
// freeing the records; x_bare compares it with the bare tokenizer over the same bytes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bare_tokenizer.h"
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
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    ReportTimesBareTokenizer(state, text);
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

// A line far longer than a line piece, read in pieces: linear in its length.
void BM_ReadHandlingLongLine(benchmark::State& state) {
    const std::string text = std::string(static_cast<std::size_t>(state.range(0)), '7') + "\r\n";
    for (auto _ : state) {
        ListSet set;
        ReadHandlingText(text, set);
        benchmark::DoNotOptimize(set.HandlingList.First());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    ReportTimesBareTokenizer(state, text);
}
BENCHMARK(BM_ReadHandlingLongLine)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torqlet
