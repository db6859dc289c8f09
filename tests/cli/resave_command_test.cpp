/*
 * Runs the CLI's resave command on a fixture game directory and checks the files it leaves behind.
 * The first test checks that one run makes backups holding the fixture's own text and rewrites the
 * three data files in a fixed form. It also checks that a second run gives the same bytes and
 * leaves the backups alone. The second test checks that a handling line the reader cannot use
 * stops every data write unless --force is given, while the backups are still made. The third
 * checks that an unreadable handling path is reported on its own line and the other two files are
 * still saved.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_fixture.h"

namespace torqlet::testing {
namespace {

TEST(ResaveCommand, MakesBackupsOnceAndWritesAllThreeFilesStably) {
    FixtureGame game;
    // A fresh FixtureGame has no .original files, so this run is the one that makes them; a clean
    // run prints nothing on either stream.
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
    // rfind from position 0 can only match at the start, so this checks that the rewritten file
    // begins with the comment header.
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
    // This run finds the backups already present, so the test needs resave's output to be a fixed
    // point and the backups to keep the first run's source text.
    ASSERT_EQ(RunCliCaptured({"resave", game.path()}).exitCode, 0);
    EXPECT_EQ(game.dir.Read("data/handling.cfg"), handling);
    EXPECT_EQ(game.dir.Read("data/default.ide"), definitions);
    EXPECT_EQ(game.dir.Read("data/carcols.dat"), colours);
    EXPECT_EQ(game.dir.Read("data/handling.cfg.original"), kFixtureHandling);
}

TEST(ResaveCommand, RefusesToRemoveLinesItCannotReadUnlessForced) {
    FixtureGame game;
    const std::string badLine = "BADCAR 1900.0 2.1";
    const std::string handling = std::string(kFixtureHandling) + badLine + "\r\n";
    game.dir.Write("data/handling.cfg", handling);

    const CliResult refused = RunCliCaptured({"resave", game.path()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    // The finding's prefix is the handling file's full path, the line number and the word removed;
    // the line's text follows on its own line, indented four spaces.
    const std::string listed = game.dir.File("data/handling.cfg") + ":6: removed: ";
    EXPECT_NE(refused.err.find("saving would remove 1 line that Torqlet cannot read"),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find(listed), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("    " + badLine + "\n"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    // No data file is written; the one-time backups are made, as the editor's start-up makes them.
    EXPECT_EQ(game.dir.Read("data/handling.cfg"), handling);
    EXPECT_EQ(game.dir.Read("data/default.ide"), kFixtureDefinitions);
    EXPECT_EQ(game.dir.Read("data/carcols.dat"), kFixtureColours);
    // The backup is taken from the file as it stands, bad line included, so forcing the save later
    // still leaves a copy of that line.
    EXPECT_EQ(game.dir.Read("data/handling.cfg.original"), handling);

    // The flag comes before the path here, so the command accepts options ahead of its operand.
    const CliResult forced = RunCliCaptured({"resave", "--force", game.path()});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_EQ(forced.err, "");
    EXPECT_EQ(game.dir.Read("data/handling.cfg").find("BADCAR"), std::string::npos);
    EXPECT_EQ(game.dir.Read("data/handling.cfg.original"), handling);  // the backup keeps it
}

TEST(ResaveCommand, ReportsEachFailureOnItsOwnLineAndSavesTheRest) {
    FixtureGame game;
    // A handling "file" that exists but cannot be read must not be replaced.
    std::filesystem::remove(game.dir.File("data/handling.cfg"));
    // A directory at the file's path exists, so it is not treated as missing, yet it cannot be
    // read as a file.
    std::filesystem::create_directories(game.dir.File("data/handling.cfg"));

    const CliResult result = RunCliCaptured({"resave", game.path()});
    EXPECT_EQ(result.exitCode, 1);
    // The failure is the whole of stderr, one line, and the exit code is 1 even though the other
    // two files were written.
    EXPECT_EQ(result.err,
              "torqlet-cli: Handling file could not be read at start-up; it was not saved\n");
    EXPECT_TRUE(std::filesystem::is_directory(game.dir.File("data/handling.cfg")));
    // The other two files are still written.
    EXPECT_NE(game.dir.Read("data/default.ide"), kFixtureDefinitions);
    EXPECT_NE(game.dir.Read("data/carcols.dat"), kFixtureColours);
}

}  // namespace
}  // namespace torqlet::testing
