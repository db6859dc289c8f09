#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace torqlet::testing {
namespace {

TEST(ShowCommand, ListsVehiclesInTheCarListsCaseInsensitiveOrder) {
    TempDir game;
    const char* tail =
        " 1.0 1 1 1 0 0 0 70 1 1 1 4 100 10 F P 5 0.5 0 30 1 0.1 0.2 1 1000 "
        "0.25 -0.15 0.5 0 0 0 0\r\n";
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
    for (const char* expected : {
             "  A   Identifier                            PELICAN\n",
             "  B   fMass                                 1900.00\n",
             "  P   TransmissionData.nDriveType           F (FWD)\n",
             "  ab  fSuspensionLowerLimit                 -0.15\n",
             "  ae  nFlags                                2201 (1G_BOOST, TAILGATE_BOOT, "
             "HAS_NO_ROOF)\n",
             "  ag  nRearLights                           1 (Small)\n",
             "  class           richfamily\n",
             "  wheel model     wheel_saloon (251)\n",
             "  wheel size      0.70\n",
             "  2,1       2 cherry red rgb 132,4,16 / 1 white [white] rgb 245,245,245\n",
         }) {
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin\n" << out;
    }
    EXPECT_EQ(out.find("Boat Data"), std::string::npos);
    EXPECT_EQ(out.find("(boat:"), std::string::npos);
}

TEST(ShowCommand, BoatShowsItsBoatDataAndBoatMeanings) {
    FixtureGame game;
    const CliResult result = RunCliCaptured({"show", game.path(), "DOCKTUG"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    for (const char* expected : {
             "  J   fTractionMultiplier                   0.80  (boat: Bank Force Mult)\n",
             "Boat Data\n",
             "  B   ThrustY                               0.550000\n",
             "  O   Look_L_R_BehindCamHeight              6.000000\n",
             "  type            boat\n",
         }) {
        EXPECT_NE(result.out.find(expected), std::string::npos) << expected << "\nin\n"
                                                                << result.out;
    }
}

TEST(ShowCommand, UnknownNameIsAnErrorAndNamesAreCaseSensitive) {
    FixtureGame game;
    for (const char* name : {"pelican", "NOSUCHCAR", "CORAL"}) {
        const CliResult result = RunCliCaptured({"show", game.path(), name});
        EXPECT_EQ(result.exitCode, 1) << name;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(std::string("no vehicle named '") + name + "'"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace torqlet::testing
