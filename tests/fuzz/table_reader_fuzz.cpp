// Feeds arbitrary bytes to the reading of imported tables (CSV and JSON) and applies what it reads
// to a small game; a CSV text that reads must write and read back to the same fields.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/csv_text.h"
#include "exchange/table_import.h"
#include "handling/handling_reader.h"

namespace {

constexpr const char* kGame =
    "A 1900.0 2.1 5.5 1.9 0.0 0.0 0.2 70 0.8 0.75 0.54 5 170.0 20.0 F P 7.0 0.65 0 30.0 1.4 0.11 "
    "0.2 0.8 20000 0.25 -0.15 0.5 0.0 80000 0 1\r\n"
    "% A 0.55 1.8 0.9 0.8 0.9 0.15 0.8 0.98 0.9 0.99 0.995 0.99 0.9 6.0\r\n";

void CheckCsvRoundTrip(std::string_view bytes) {
    std::vector<torqlet::CsvRecord> records;
    torqlet::CsvError error;
    if (!torqlet::ReadCsv(bytes, records, error))
        return;
    std::string written;
    for (const torqlet::CsvRecord& record : records)
        torqlet::AppendCsvRecord(written, record.fields);
    std::vector<torqlet::CsvRecord> again;
    if (!torqlet::ReadCsv(written, again, error) || again.size() != records.size())
        __builtin_trap();
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (again[i].fields != records[i].fields)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckCsvRoundTrip(bytes);

    std::vector<torqlet::ImportRow> rows;
    std::vector<torqlet::ImportProblem> problems;
    torqlet::ReadImportTable(bytes, rows, problems);
    torqlet::GameSession game;
    torqlet::ReadHandlingText(kGame, game.CurrentSet);
    torqlet::ApplyImportRows(game, rows);
    return 0;
}
