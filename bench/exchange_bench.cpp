// torqlet-cli's tables at 1,000 to 100,000 vehicles with a definition and colour pairs each:
// building the CSV export, and reading it back and applying every cell (an unchanged import).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "colours/colour_reader.h"
#include "definitions/definition_reader.h"
#include "exchange/table_export.h"
#include "exchange/table_import.h"
#include "generated_game.h"
#include "handling/handling_reader.h"

namespace torqlet {
namespace {

// Colours come first; handling must be read before definitions, which link to
// CurrentSet.HandlingList. The colour file gets vehicles + vehicles / 10 + 4 lines: for 1,000
// vehicles that is 1,104 lines, 110 of them palette lines and vehicle lines numbered 110 to 1,099.
// Twice the vehicles as definition lines gives one definition per vehicle.
void ReadGeneratedGame(GameSession& game, int vehicles) {
    ReadColourText(GeneratedColourFile(vehicles + vehicles / 10 + 4), game.colours);
    ReadHandlingText(GeneratedHandlingFile(vehicles), game.CurrentSet);
    ReadDefinitionText(GeneratedDefinitionFile(2 * vehicles), game.definitions,
                       game.CurrentSet.HandlingList);
}

void BM_ExportCsv(benchmark::State& state) {
    GameSession game;
    ReadGeneratedGame(game, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The table and its CSV are both rebuilt on every pass, so the time covers both steps.
        const std::string csv = VehicleTableCsv(VehicleTable(game));
        bytes = csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ExportCsv)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ImportUnchangedCsv(benchmark::State& state) {
    GameSession game;
    ReadGeneratedGame(game, static_cast<int>(state.range(0)));
    // The CSV is built once, from the same game it is applied back to, so every cell should
    // already match.
    const std::string csv = VehicleTableCsv(VehicleTable(game));
    for (auto _ : state) {
        // Fresh vectors on each pass keep rows from accumulating across iterations.
        std::vector<ImportRow> rows;
        std::vector<ImportProblem> problems;
        ReadImportTable(csv, rows, problems);
        problems = ApplyImportRows(game, rows);
        // Any problem from applying means the unchanged table did not go back in cleanly, and the
        // run is marked skipped.
        if (!problems.empty())
            state.SkipWithError("the unchanged table does not apply");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(csv.size()));
}
BENCHMARK(BM_ImportUnchangedCsv)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torqlet
