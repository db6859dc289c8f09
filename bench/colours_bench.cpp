// Reading and writing colour files of 1,000 to 100,000 lines, a tenth of them palette colours.
// Reading is timed without freeing the data; x_bare compares it with the bare tokenizer over the
// same bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bare_tokenizer.h"
#include "base/file_io.h"
#include "colours/colour_reader.h"
#include "colours/colour_writer.h"
#include "generated_game.h"

namespace torqlet {
namespace {

// Joins the name to the system's temporary directory; each file benchmark uses a name of its own
// and removes that file when it ends.
std::string BenchPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// The text is generated once, before the loop, so only parsing is timed, and each pass reads into
// a fresh ColourData so that every read starts from empty data.
void BM_ReadColourText(benchmark::State& state) {
    const std::string text = GeneratedColourFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto data = std::make_unique<ColourData>();
        ReadColourText(text, *data);
        // Using the last colour set keeps the compiler from dropping the read as unused.
        benchmark::DoNotOptimize(data->ColourSetList.Last());
        // The data is destroyed here while timing is paused, not at the end of the scope, where
        // its freeing would be counted.
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
    // Counts input bytes per pass: for example, 50 iterations over a 2,000,000-byte text report
    // 100,000,000 bytes.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    // Runs after the loop, so the bare tokenizer passes follow the benchmark at once, over the
    // same text.
    ReportTimesBareTokenizer(state, text);
}

// The data is read once, before the loop, so each pass times only building the file text; size
// keeps the last pass's length for the byte count.
void BM_ColourFileText(benchmark::State& state) {
    ColourData data;
    ReadColourText(GeneratedColourFile(static_cast<int>(state.range(0))), data);
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string text = ColourFileText(data);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

void BM_ReadColourFile(benchmark::State& state) {
    const std::string text = GeneratedColourFile(static_cast<int>(state.range(0)));
    const std::string path = BenchPath("torqlet_bench_carcols_read.dat");
    // If the input file cannot be written, the benchmark is marked skipped and returns before its
    // loop.
    if (WriteFileAtomically(path, text) != WriteFailure::None) {
        state.SkipWithError("cannot write the input file");
        return;
    }
    for (auto _ : state) {
        auto data = std::make_unique<ColourData>();
        // Unlike BM_ReadColourText, this also times loading the bytes from disk.
        benchmark::DoNotOptimize(ReadColourFile(path, *data));
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    ReportTimesBareTokenizer(state, text);
    // The input file is removed only after the bare tokenizer has been timed on the text in
    // memory.
    std::filesystem::remove(path);
}

void BM_WriteColourFile(benchmark::State& state) {
    ColourData data;
    ReadColourText(GeneratedColourFile(static_cast<int>(state.range(0))), data);
    const std::string path = BenchPath("torqlet_bench_carcols_write.dat");
    // The length is taken once, outside the loop, so building the text for the count is not timed.
    const auto size = static_cast<std::int64_t>(ColourFileText(data).size());
    for (auto _ : state) {
        // Each pass both builds the text and writes it atomically; on the first failure the loop
        // is left and the run is skipped.
        if (WriteFileAtomically(path, ColourFileText(data)) != WriteFailure::None) {
            state.SkipWithError("cannot write the colour file");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * size);
    std::filesystem::remove(path);
}

// Each benchmark runs at 1,000, 10,000 and 100,000 as its size argument, reported in milliseconds.
BENCHMARK(BM_ReadColourText)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourFileText)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadColourFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteColourFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torqlet
