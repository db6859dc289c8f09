// A whole game directory as the editor's start-up and torqlet-cli use it, at 1,000 to 100,000
// vehicles with a definition and a colour line each: start-up reading (the three files and the
// handling backup), torqlet-cli resave and check. x_bare compares each with the bare whitespace
// tokenizer over the bytes it reads, in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bare_tokenizer.h"
#include "base/file_io.h"
#include "cli/cli.h"
#include "cli/process_memory.h"
#include "game/game_session.h"
#include "generated_game.h"

namespace torqlet {
namespace {

// A generated game directory under the temporary folder, with its backups, removed at the end.
class GameOnDisk {
  public:
    GameOnDisk(const std::string& purpose, int vehicles)
        : path_((std::filesystem::temp_directory_path() /
                 ("torqlet_bench_" + purpose + "_" + std::to_string(vehicles)))
                    .string()),
          written_(WriteGeneratedGame(path_, GeneratedGame(vehicles))) {}
    ~GameOnDisk() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }
    bool written() const { return written_; }

    // The named files of its data folder as they are now, one after the other.
    std::string Bytes(const std::vector<std::string>& names) const {
        std::string bytes;
        for (const std::string& name : names) {
            std::string file;
            LoadFileBytes(path_ + "/data/" + name, file);
            bytes += file;
        }
        return bytes;
    }

  private:
    std::string path_;
    bool written_;
};

const std::vector<std::string> kStartUpFiles = {"carcols.dat", "handling.cfg",
                                                "handling.cfg.original", "default.ide"};
const std::vector<std::string> kSavedFiles = {"carcols.dat", "handling.cfg", "default.ide"};

void BM_StartUpReading(benchmark::State& state) {
    const GameOnDisk game("startup", static_cast<int>(state.range(0)));
    const std::string bytes = game.Bytes(kStartUpFiles);
    for (auto _ : state) {
        auto session = std::make_unique<GameSession>();
        ReadGameData(*session, game.path());
        benchmark::DoNotOptimize(session->CurrentSet.HandlingList.Last());
        // Freeing the records is not part of reading.
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    ReportTimesBareTokenizer(state, bytes);
}
BENCHMARK(BM_StartUpReading)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_BareTokenizerOverTheSameBytes(benchmark::State& state) {
    const GameOnDisk game("bare", static_cast<int>(state.range(0)));
    const std::string bytes = game.Bytes(kStartUpFiles);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareTokenCount(bytes));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_BareTokenizerOverTheSameBytes)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// torqlet-cli with its arguments, in a process set up as its main sets it up; false (and the
// benchmark skipped) on an exit status above max. The benchmarks that run it come last.
bool RunCommand(benchmark::State& state, const std::vector<std::string>& args, int maxStatus) {
    KeepFreedMemoryForReuse();
    std::ostringstream out;
    std::ostringstream err;
    if (RunCli(args, out, err) > maxStatus) {
        state.SkipWithError(("torqlet-cli " + args[0] + " failed: " + err.str()).c_str());
        return false;
    }
    return true;
}

// Times the command on the game, over the bytes it reads.
void TimeCommand(benchmark::State& state, const GameOnDisk& game, const std::string& command,
                 int maxStatus, const std::string& bytes) {
    for (auto _ : state) {
        if (!RunCommand(state, {command, game.path()}, maxStatus))
            return;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    ReportTimesBareTokenizer(state, bytes);
}

// The whole command as a modder runs it: backups present, three files read and written.
void BM_Resave(benchmark::State& state) {
    const GameOnDisk game("resave", static_cast<int>(state.range(0)));
    // Once first, so that every timed run reads what it writes.
    if (!game.written() || !RunCommand(state, {"resave", game.path()}, kExitOk))
        return;
    TimeCommand(state, game, "resave", kExitOk, game.Bytes(kSavedFiles));
}
BENCHMARK(BM_Resave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Check(benchmark::State& state) {
    const GameOnDisk game("check", static_cast<int>(state.range(0)));
    if (!game.written())
        return state.SkipWithError("cannot write the game");
    TimeCommand(state, game, "check", kExitFailed, game.Bytes(kStartUpFiles));
}
BENCHMARK(BM_Check)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torqlet
