#include "bare_tokenizer.h"

#include <ctime>

namespace torqlet {

std::size_t BareTokenCount(std::string_view bytes) {
    std::size_t tokens = 0;
    bool inToken = false;
    for (const char c : bytes) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        tokens += !blank && !inToken;
        inToken = !blank;
    }
    return tokens;
}

void ReportTimesBareTokenizer(benchmark::State& state, std::string_view bytes) {
    // At least a tenth of a second of passes, so that the clock's steps do not matter.
    constexpr double kMeasuredSeconds = 0.1;
    const std::clock_t start = std::clock();
    double seconds = 0;
    int passes = 0;
    while (passes < 3 || seconds < kMeasuredSeconds) {
        benchmark::DoNotOptimize(BareTokenCount(bytes));
        ++passes;
        seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    }
    // A rate divides by the benchmark's CPU time; inverted, it is that time per bare pass.
    state.counters["x_bare"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * seconds / passes,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace torqlet
