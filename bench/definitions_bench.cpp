// Reading and writing vehicle definition files of 1,000 to 100,000 lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "definitions/definition_reader.h"
#include "definitions/definition_writer.h"

namespace torqlet {
namespace {

// A file as modders keep it: a few kept lines, then a cars and an objs section of equal size.
std::string GeneratedDefinitionFile(int lineCount) {
    std::string file = "# generated definitions\r\n\r\ncars\r\n";
    char line[160];
    const int vehicles = lineCount / 2;
    for (int i = 0; i < vehicles; ++i) {
        std::snprintf(
            line, sizeof line,
            "%d, model%d, Vehicle%d, %s, veh%d, null, %s, normal, 10, 7, 0x%X, %d, 0.%d\r\n",
            90 + i, i, i, i % 3 == 0 ? "car" : (i % 3 == 1 ? "bike" : "boat"), i % 5000,
            i % 2 ? "kept" : "other", i, 250 + i % 7, 5 + i % 5);
        file += line;
    }
    file += "end\r\nobjs\r\n";
    for (int i = vehicles; i < lineCount; ++i) {
        std::snprintf(line, sizeof line, "%d, wheel_%d, generic, 1, 30.5, %d\r\n", i, i, i % 100);
        file += line;
    }
    file += "end\r\n";
    return file;
}

VehicleList GeneratedVehicles() {
    VehicleList vehicles;
    for (int i = 0; i < 100; ++i) {
        HandlingRecord record;
        std::snprintf(record.Identifier, sizeof record.Identifier, "veh%d", i);
        vehicles.Append(record);
    }
    return vehicles;
}

void BM_ReadDefinitions(benchmark::State& state) {
    const std::string file = GeneratedDefinitionFile(static_cast<int>(state.range(0)));
    VehicleList vehicles = GeneratedVehicles();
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
    VehicleList vehicles = GeneratedVehicles();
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
