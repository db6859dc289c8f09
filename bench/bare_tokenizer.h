#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string_view>

namespace torqlet {

// The tokens a bare whitespace tokenizer finds in the bytes: the speed every reader is held to.
std::size_t BareTokenCount(std::string_view bytes);

// Sets the counter "x_bare": the benchmark's CPU time per iteration as a multiple of the bare
// tokenizer's over the given bytes, the latter measured right after the benchmark in the same
// run, so that the ratio holds however busy the machine is. 2.0 means half the tokenizer's speed.
void ReportTimesBareTokenizer(benchmark::State& state, std::string_view bytes);

}  // namespace torqlet
