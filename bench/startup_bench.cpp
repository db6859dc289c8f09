// A whole game directory as the editor's start-up and torqlet-cli read it, at 1,000 to 100,000
// vehicles with a definition and a colour line each, beside a bare whitespace tokenizer over the
// same bytes: the readers' and the linking's cost as a multiple of merely splitting the text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/file_io.h"
#include "game/game_session.h"
#include "generated_game.h"

namespace torqlet {
namespace {

// A game directory under the temporary folder, with a handling backup, removed at the end.
class GeneratedGame {
  public:
    explicit GeneratedGame(int vehicles)
        : path_((std::filesystem::temp_directory_path() /
                 ("torqlet_bench_game_" + std::to_string(vehicles)))
                    .string()) {
        std::filesystem::create_directories(path_ + "/data");
        const std::string handling = GeneratedHandlingFile(vehicles);
        Write("handling.cfg", handling);
        Write("handling.cfg.original", handling);
        Write("default.ide", GeneratedDefinitionFile(2 * vehicles));
        Write("carcols.dat", GeneratedColourFile(vehicles + vehicles / 10 + 4));
    }
    ~GeneratedGame() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }
    const std::string& bytes() const { return bytes_; }

  private:
    void Write(const char* name, const std::string& text) {
        WriteFileAtomically(path_ + "/data/" + name, text);
        bytes_ += text;
    }

    std::string path_;
    std::string bytes_;  // every file read at start-up, one after the other
};

void BM_StartUpReading(benchmark::State& state) {
    const GeneratedGame game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto session = std::make_unique<GameSession>();
        ReadGameData(*session, game.path());
        benchmark::DoNotOptimize(session->CurrentSet.HandlingList.Last());
        // Freeing the records is not part of reading.
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(game.bytes().size()));
}
BENCHMARK(BM_StartUpReading)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_BareTokenizerOverTheSameBytes(benchmark::State& state) {
    const GeneratedGame game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareTokenCount(game.bytes()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(game.bytes().size()));
}
BENCHMARK(BM_BareTokenizerOverTheSameBytes)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torqlet
