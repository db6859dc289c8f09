/*
 * Tests the export command. CSV output is parsed back with ReadCsv and checked cell by cell
 * through CellOf, which finds a column by its header name. JSON output is written to a file
 * through --out and checked for number, string and null cells. The last test checks that usage
 * errors exit 2 and that an output that cannot be written exits 1 with the system's reason.
 */
#include <gtest/gtest.h>

#include "cli_fixture.h"
#include "exchange/csv_text.h"

namespace torqlet::testing {
namespace {

// The cell of a column in a record of a CSV export.
std::string CellOf(const std::vector<CsvRecord>& records, std::size_t row,
                   const std::string& name) {
    // Record 0 is the header, so vehicle rows are numbered from 1 in file order.
    const std::vector<std::string>& header = records.at(0).fields;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name)
            return records.at(row).fields.at(i);
    }
    // ADD_FAILURE marks the test failed but lets it run on, and the returned empty cell makes the
    // caller's comparison fail too.
    ADD_FAILURE() << "no column " << name;
    return {};
}

TEST(ExportCommand, CsvHasTheFilesNamesAndItsWrittenValues) {
    FixtureGame game;
    const CliResult result = RunCliCaptured({"export", game.path()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<CsvRecord> records;
    CsvError error;
    ASSERT_TRUE(ReadCsv(result.out, records, error)) << error.reason;
    // One header record plus PELICAN, coral and DOCKTUG gives 4.
    ASSERT_EQ(records.size(), 4u);  // header and three vehicles in file order
    // rfind from position 0 succeeds only at the start, so this is a starts-with check.
    EXPECT_EQ(result.out.rfind("Identifier,fMass,Dimensions.x,", 0), 0u);
    // Rows end in CR LF, and values keep their written precision, so the fixture's 2.1 appears as
    // 2.10.
    EXPECT_NE(result.out.find("\r\nPELICAN,1900.0,2.10,5.50,"), std::string::npos);
    const struct {
        std::size_t row;
        const char* column;
        const char* cell;
    } cells[] = {
        {1, "TransmissionData.nDriveType", "F"},
        {1, "nFlags", "2201"},
        {1, "boat.ThrustY", ""},  // no boat line
        {1, "VehicleClass", "richfamily"},
        {1, "nWheelModelId", "251"},
        {1, "fWheelSize", "0.700000"},
        {1, "ColourPairs", "2,1 0,1"},
        {2, "Identifier", "coral"},
        {3, "nFlags", "80000"},
        {3, "boat.ThrustY", "0.550"},
        {3, "boat.Look_L_R_BehindCamHeight", "6.000"},
        {3, "bike.LeanFwdCOM", ""},
        {3, "flying.SpeedRes.z(Q)", ""},
        {3, "ColourPairs", "0,2"},
    };
    // Row 3 is DOCKTUG: its boat cells are filled, while the bike and flying cells are empty
    // because those lines do not exist.
    for (const auto& c : cells) {
        EXPECT_EQ(CellOf(records, c.row, c.column), c.cell) << c.row << " " << c.column;
    }
}

TEST(ExportCommand, JsonHasNumbersStringsAndNulls) {
    FixtureGame game;
    const std::string out = game.dir.File("table.json");
    const CliResult result = RunCliCaptured({"export", "--format=json", game.path(), "--out", out});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    const std::string json = ReadBytes(out);
    // Numbers are unquoted, nFlags and the drive type are strings, and a missing boat line gives
    // null.
    EXPECT_EQ(json.rfind("[\n  {\"Identifier\": \"PELICAN\", \"fMass\": 1900.0, ", 0), 0u) << json;
    for (const char* expected : {"\"TransmissionData.nDriveType\": \"F\"", "\"nFlags\": \"2201\"",
                                 "\"boat.ThrustY\": null", "\"boat.ThrustY\": 0.550",
                                 "\"ColourPairs\": \"2,1 0,1\"", "\"fWheelSize\": 0.700000"}) {
        EXPECT_NE(json.find(expected), std::string::npos) << expected;
    }
}

TEST(ExportCommand, UsageErrorsAndAnOutputThatCannotBeWritten) {
    FixtureGame game;
    // An unknown format and an --out without a path are usage errors, so both exit 2.
    EXPECT_EQ(RunCliCaptured({"export", game.path(), "--format", "xml"}).exitCode, 2);
    EXPECT_EQ(RunCliCaptured({"export", game.path(), "--out"}).exitCode, 2);
    const CliResult unwritable =
        RunCliCaptured({"export", game.path(), "--out", game.dir.File("no/such/dir/t.csv")});
    // A write failure exits 1, not 2, and the message ends with the system's reason.
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(
        unwritable.err.find("torqlet-cli: cannot write " + game.dir.File("no/such/dir/t.csv") +
                            ": No such file or directory"),
        std::string::npos)
        << unwritable.err;
}

}  // namespace
}  // namespace torqlet::testing
