/*
 * Tests the diff command, which compares two game directories, or one directory with its .original
 * backups, and prints one line per changed value or added or removed part. Exit code 1 means
 * differences were found, 0 means none, and 2 means a backup to compare with is missing. Each test
 * builds FixtureGame copies, edits the fixture text by find and replace, and writes it into one
 * copy. The third test runs resave to create the backups, then set to change a value, and checks
 * that diff reports exactly that change.
 */
#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace torqlet::testing {
namespace {

TEST(DiffCommand, ListsChangedValuesAndAddedOrRemovedPartsAgainstAnotherGame) {
    FixtureGame before;
    FixtureGame after;
    std::string handling = kFixtureHandling;
    // PELICAN's mass moves below the written precision only; coral's mass and flags change;
    // DOCKTUG loses its boat line; a new vehicle comes.
    handling.replace(handling.find("PELICAN 1900.0"), 14, "PELICAN 1900.04");
    handling.replace(handling.find("coral 1100.0"), 12, "coral 1250");
    // The first match of "0 1 1\r\n" is the end of coral's line, so this changes coral's nFlags
    // from 0 to 2A.
    handling.replace(handling.find("0 1 1\r\n"), 7, "2A 1 1\r\n");
    // The boat line is the last line, so erasing to the end removes exactly that line.
    handling.erase(handling.find("% DOCKTUG"));
    handling +=
        "NEWCAR 1.0 1 1 1 0 0 0 70 1 1 1 4 100 10 F P 5 0.5 0 30 1 0.1 0.2 1 1000 "
        "0.25 -0.15 0.5 0 0 0 0\r\n";
    after.dir.Write("data/handling.cfg", handling);
    std::string colours = kFixtureColours;
    colours.replace(colours.find("coral, 1,1"), 10, "coral, 1,1, 2,2");
    after.dir.Write("data/carcols.dat", colours);

    const CliResult result = RunCliCaptured({"diff", after.path(), before.path()});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    // The expected text is compared whole, so both the wording and the order of these lines are
    // checked.
    EXPECT_EQ(result.out,
              "coral fMass 1100.0 -> 1250.0\n"
              "coral nFlags 0 -> 2A\n"
              "coral ColourPairs 1,1 -> 1,1 2,2\n"
              "DOCKTUG boat line removed\n"
              "NEWCAR added\n");
    EXPECT_EQ(result.err, "");

    // A directory compared with itself gives exit code 0 and no output.
    const CliResult same = RunCliCaptured({"diff", before.path(), before.path()});
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out, "");
}

// Lines for a name that has no vehicle line in handling.cfg are reported each on their own, as a
// boat line, a definition and a colour set.
TEST(DiffCommand, TellsOfLinesThatBelongToNoVehicle) {
    FixtureGame before;
    FixtureGame after;
    after.dir.Write(
        "data/handling.cfg",
        std::string(kFixtureHandling) +
            "% GHOST 0.5 1.8 0.9 0.8 0.9 0.15 0.8 0.98 0.9 0.99 0.995 0.99 0.9 6.0\r\n");
    std::string definitions = kFixtureDefinitions;
    // rfind puts the new line before the last "end", which closes the cars section.
    definitions.insert(definitions.rfind("end\r\n"),
                       "92, ghost, ghost, car, GHOST, GHOST, null, normal, 10, 7, 0, 250, 0.7\r\n");
    after.dir.Write("data/default.ide", definitions);
    std::string colours = kFixtureColours;
    colours.insert(colours.rfind("end\r\n"), "ghost, 1,1\r\n");
    after.dir.Write("data/carcols.dat", colours);

    const CliResult result = RunCliCaptured({"diff", after.path(), before.path()});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.out,
              "boat line GHOST added\ndefinition GHOST added\ncolour set ghost added\n");

    // The same lines, changed: their values are compared as the vehicles' are.
    FixtureGame changed;
    std::string ghostMoved = after.dir.Read("data/handling.cfg");
    // ThrustY is the first value of a boat line; diff prints boat values with three decimals, so
    // 0.5 -> 0.25 shows as 0.500 -> 0.250.
    ghostMoved.replace(ghostMoved.find("GHOST 0.5"), 9, "GHOST 0.25");
    changed.dir.Write("data/handling.cfg", ghostMoved);
    changed.dir.Write("data/default.ide", definitions);
    changed.dir.Write("data/carcols.dat", colours);
    EXPECT_EQ(RunCliCaptured({"diff", changed.path(), after.path()}).out,
              "boat line GHOST boat.ThrustY 0.500 -> 0.250\n");
}

TEST(DiffCommand, ComparesWithTheBackupsWhichMustExist) {
    FixtureGame game;
    // With one directory diff compares against the backups; a fresh fixture has none, so it exits
    // 2 and names the missing handling backup.
    const CliResult noBackup = RunCliCaptured({"diff", game.path()});
    EXPECT_EQ(noBackup.exitCode, 2);
    EXPECT_NE(noBackup.err.find(game.dir.File("data/handling.cfg.original") +
                                ": no backup to compare with"),
              std::string::npos)
        << noBackup.err;

    // resave creates the backups, so an immediate diff finds nothing and exits 0.
    ASSERT_EQ(RunCliCaptured({"resave", game.path()}).exitCode, 0);
    EXPECT_EQ(RunCliCaptured({"diff", game.path()}).exitCode, 0);
    // Changes DOCKTUG's boat value from the fixture's 1.8, which diff must then report against the
    // backup.
    ASSERT_EQ(RunCliCaptured({"set", game.path(), "DOCKTUG", "boat.ThrustZ=2"}).exitCode, 0);
    const CliResult changed = RunCliCaptured({"diff", game.path()});
    EXPECT_EQ(changed.exitCode, 1);
    EXPECT_EQ(changed.out, "DOCKTUG boat.ThrustZ 1.800 -> 2.000\n");
}

}  // namespace
}  // namespace torqlet::testing
