#include <gtest/gtest.h>

#include <filesystem>

#include "cli_fixture.h"

namespace torqlet::testing {
namespace {

TEST(ResaveCommand, MakesBackupsOnceAndWritesAllThreeFilesStably) {
    FixtureGame game;
    const CliResult first = RunCliCaptured({"resave", game.path()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, "");
    EXPECT_EQ(first.err, "");

    // The backups hold the files as they were before the first save.
    EXPECT_EQ(game.dir.Read("data/handling.cfg.original"), kFixtureHandling);
    EXPECT_EQ(game.dir.Read("data/default.ide.original"), kFixtureDefinitions);
    EXPECT_EQ(game.dir.Read("data/carcols.dat.original"), kFixtureColours);

    // Each file is rewritten in the editor's form.
    const std::string handling = game.dir.Read("data/handling.cfg");
    EXPECT_EQ(handling.rfind("; > COMMENTS <\r\n", 0), 0u);
    EXPECT_EQ(handling.find("; a comment the save drops"), std::string::npos);
    EXPECT_NE(handling.find("% DOCKTUG        0.550\t1.800\t"), std::string::npos);
    EXPECT_NE(game.dir.Read("data/default.ide")
                  .find("90,\tpelican,\tpelican,\tcar,\tPELICAN,\tPELICAN,\tnull,\trichfamily,"
                        "\t10,\t7,\t0,\t251,\t0.700000\r\n"),
              std::string::npos);
    EXPECT_EQ(game.dir.Read("data/carcols.dat").rfind("col\r\n0,0,0\t\t# 0 black\t\tblack\r\n", 0),
              0u);

    // A second run writes the same bytes and leaves the backups alone.
    const std::string definitions = game.dir.Read("data/default.ide");
    const std::string colours = game.dir.Read("data/carcols.dat");
    ASSERT_EQ(RunCliCaptured({"resave", game.path()}).exitCode, 0);
    EXPECT_EQ(game.dir.Read("data/handling.cfg"), handling);
    EXPECT_EQ(game.dir.Read("data/default.ide"), definitions);
    EXPECT_EQ(game.dir.Read("data/carcols.dat"), colours);
    EXPECT_EQ(game.dir.Read("data/handling.cfg.original"), kFixtureHandling);
}

TEST(ResaveCommand, ReportsEachFailureOnItsOwnLineAndSavesTheRest) {
    FixtureGame game;
    // A handling "file" that exists but cannot be read must not be replaced.
    std::filesystem::remove(game.dir.File("data/handling.cfg"));
    std::filesystem::create_directories(game.dir.File("data/handling.cfg"));

    const CliResult result = RunCliCaptured({"resave", game.path()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Handling file could not be read at start-up; it was not saved\n");
    EXPECT_TRUE(std::filesystem::is_directory(game.dir.File("data/handling.cfg")));
    // The other two files are still written.
    EXPECT_NE(game.dir.Read("data/default.ide"), kFixtureDefinitions);
    EXPECT_NE(game.dir.Read("data/carcols.dat"), kFixtureColours);
}

}  // namespace
}  // namespace torqlet::testing
