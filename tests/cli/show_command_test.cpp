/*
 * Checks the show command's list of vehicle names, its report on one vehicle and its JSON forms.
 * The name list needs only a handling file, so a bare TempDir serves; the other tests use
 * FixtureGame so the report can also draw on definitions and colours. Expected lines are matched
 * as substrings of stdout, so column padding and decimal places are pinned exactly. An unknown
 * vehicle gives exit code 1 and an unsupported format gives 2.
 */
#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace torqlet::testing {
namespace {

TEST(ShowCommand, ListsVehiclesInTheCarListsCaseInsensitiveOrder) {
    TempDir game;
    // The same fields follow each name, so the five handling lines differ only in their names.
    const char* tail =
        " 1.0 1 1 1 0 0 0 70 1 1 1 4 100 10 F P 5 0.5 0 30 1 0.1 0.2 1 1000 "
        "0.25 -0.15 0.5 0 0 0 0\r\n";
    // File order is zed, Beta, alpha, ALPHA, beta; sorting ignores case and ties keep file order,
    // so alpha comes before ALPHA and Beta before beta.
    game.Write("data/handling.cfg", std::string("zed") + tail + "Beta" + tail + "alpha" + tail +
                                        "ALPHA" + tail + "beta" + tail);
    const CliResult result = RunCliCaptured({"show", game.path()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Names equal but for case keep their file order.
    EXPECT_EQ(result.out, "alpha\nALPHA\nBeta\nbeta\nzed\n");
}

TEST(ShowCommand, ShowsOneVehiclesValuesDefinitionAndColours) {
    FixtureGame game;
    const CliResult result = RunCliCaptured({"show", game.path(), "PELICAN"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string& out = result.out;
    // Each string is a whole output line with its two-space indent; coded values are followed by
    // their meaning in parentheses and colour pairs by both colours' numbers, names and RGB
    // values.
    for (const char* expected : {
             "  Identifier                            PELICAN\n",
             "  fMass                                 1900.00\n",
             "  TransmissionData.nDriveType           F (FWD)\n",
             "  fSuspensionLowerLimit                 -0.15\n",
             "  nFlags                                2201 (1G_BOOST, TAILGATE_BOOT, "
             "HAS_NO_ROOF)\n",
             "  nRearLights                           1 (Small)\n",
             "  VehicleClass    richfamily\n",
             "  nWheelModelId   251 (wheel_saloon)\n",
             "  fWheelSize      0.70\n",
             "  ColourPair 2,1       2 cherry red rgb 132,4,16 / 1 white [white] rgb 245,245,245\n",
         }) {
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin\n" << out;
    }
    // PELICAN is not a boat, so neither the boat section nor the boat meaning of a shared field
    // may appear.
    EXPECT_EQ(out.find("Boat Data"), std::string::npos);
    EXPECT_EQ(out.find("(boat:"), std::string::npos);
}

TEST(ShowCommand, BoatShowsItsBoatDataAndBoatMeanings) {
    FixtureGame game;
    const CliResult result = RunCliCaptured({"show", game.path(), "DOCKTUG"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // For a boat, a field shared with cars is followed by its boat meaning, and a Boat Data
    // section lists the boat.* values with six decimals.
    for (const char* expected : {
             "  fTractionMultiplier                   0.80  (boat: Bank Force Mult)\n",
             "Boat Data\n",
             "  boat.ThrustY                          0.550000\n",
             "  boat.Look_L_R_BehindCamHeight         6.000000\n",
             "  VehicleType     boat\n",
         }) {
        EXPECT_NE(result.out.find(expected), std::string::npos) << expected << "\nin\n"
                                                                << result.out;
    }
}

TEST(ShowCommand, UnknownNameIsAnErrorAndNamesAreCaseSensitive) {
    FixtureGame game;
    const std::string handling = game.dir.File("data/handling.cfg");
    // A suggestion is offered only when the name matches a vehicle but for case: pelican points to
    // PELICAN and CORAL to coral, while NOSUCHCAR matches nothing.
    const struct {
        const char* name;
        std::string error;
    } cases[] = {
        {"pelican", "no vehicle named 'pelican'; did you mean PELICAN?"},
        {"NOSUCHCAR", "no vehicle named 'NOSUCHCAR'"},
        {"CORAL", "no vehicle named 'CORAL'; did you mean coral?"},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCliCaptured({"show", game.path(), c.name});
        EXPECT_EQ(result.exitCode, 1) << c.name;
        EXPECT_EQ(result.out, "");
        // The message is built from the program prefix, the command, the handling file's path and
        // the error.
        EXPECT_EQ(result.err, "torqlet-cli: show: " + handling + ": " + c.error + "\n");
    }
}

TEST(ShowCommand, JsonFormsHaveTheNamesAndTheExportsValues) {
    FixtureGame game;
    // The format is accepted as a separate argument here and in the --format=json form below.
    const CliResult names = RunCliCaptured({"show", game.path(), "--format", "json"});
    // The JSON list keeps the same case-insensitive order as the text list: coral, DOCKTUG,
    // PELICAN.
    EXPECT_EQ(names.out, "[\n  \"coral\",\n  \"DOCKTUG\",\n  \"PELICAN\"\n]\n");
    const CliResult vehicle = RunCliCaptured({"show", game.path(), "DOCKTUG", "--format=json"});
    ASSERT_EQ(vehicle.exitCode, 0) << vehicle.err;
    // The object starts with Identifier then fMass; numbers keep set decimal counts, one for fMass
    // (9000.0) and three for boat.ThrustY (0.550).
    EXPECT_EQ(vehicle.out.rfind("{\"Identifier\": \"DOCKTUG\", \"fMass\": 9000.0, ", 0), 0u);
    EXPECT_NE(vehicle.out.find("\"boat.ThrustY\": 0.550, "), std::string::npos);
    // An unsupported format is a usage error with exit code 2, apart from the 1 of an unknown
    // vehicle.
    EXPECT_EQ(RunCliCaptured({"show", game.path(), "--format", "csv"}).exitCode, 2);
}

}  // namespace
}  // namespace torqlet::testing
