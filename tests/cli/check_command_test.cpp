#include <gtest/gtest.h>

#include <filesystem>

#include "cli_fixture.h"
#include "exchange/json_text.h"

namespace torqlet::testing {
namespace {

TEST(CheckCommand, CleanGameHasNoFindingsAndIsNotTouched) {
    FixtureGame game;
    const CliResult result = RunCliCaptured({"check", game.path()});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out, "");
    // Checking makes no backups and changes nothing.
    EXPECT_FALSE(std::filesystem::exists(game.dir.File("data/handling.cfg.original")));
    EXPECT_FALSE(std::filesystem::exists(game.dir.File("data/default.ide.original")));
    EXPECT_EQ(game.dir.Read("data/handling.cfg"), kFixtureHandling);
}

// A vehicle line whose drive type (column P) is no drive type: the reader drops it.
constexpr const char* kBadDriveLine =
    "BADDRIVE 1900.0 2.1 5.5 1.9 0.0 0.0 0.2 70 0.8 0.75 0.54 5 170.0 20.0 X P 7.0 0.65 0 "
    "30.0 1.4 0.11 0.2 0.8 20000 0.25 -0.15 0.5 0.0 2 0 1";

TEST(CheckCommand, ListsDroppedLinesWithFileLineAndTheLineItself) {
    FixtureGame game;
    game.dir.Write("data/handling.cfg", std::string(kFixtureHandling) + kBadDriveLine + "\r\n");
    game.dir.Write("data/carcols.dat",
                   std::string(kFixtureColours) + "car\r\nghost, 7,1\r\nend\r\n");

    const CliResult result = RunCliCaptured({"check", game.path()});
    EXPECT_EQ(result.exitCode, 1);
    const std::string handling = game.dir.File("data/handling.cfg");
    const std::string colours = game.dir.File("data/carcols.dat");
    // Line 6 of the handling file, what a save does with it, its reason, then the line indented.
    const std::size_t at = result.out.find(handling + ":6: removed: ");
    ASSERT_NE(at, std::string::npos) << result.out;
    const std::size_t lineAt = result.out.find('\n', at);
    const std::string badLine = kBadDriveLine;
    EXPECT_EQ(result.out.compare(lineAt + 1, badLine.size() + 5, "    " + badLine + "\n"), 0)
        << result.out;
    // A pair that names no palette colour is written back, but the editor cannot show it.
    EXPECT_NE(result.out.find(colours + ":12: kept: "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("    ghost, 7,1\n"), std::string::npos);
    // The handling file is listed before the colour file.
    EXPECT_LT(at, result.out.find(colours));
}

TEST(CheckCommand, TellsOfSavedLinesTooLongToReadBack) {
    FixtureGame game;
    auto floats = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += " -3.4e38";
        return text;
    };
    // Columns B to O, P Q, R S, T, U to Y, Z, aa to ad, ae af ag.
    const std::string huge =
        "HUGE" + floats(14) + " F P" + floats(2) + " 0" + floats(5) + " 1" + floats(4) + " 0 0 0";
    game.dir.Write("data/handling.cfg", std::string(kFixtureHandling) + huge + "\r\n");
    const CliResult result = RunCliCaptured({"check", game.path()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find(": removed: vehicle HUGE: its values are so large"),
              std::string::npos)
        << result.out;

    // A "Car" line of 11 fields and exactly 1022 characters reads whole, but the save adds its
    // wheel fields, and an exact "car" without them is dropped at the next start.
    const std::string head = "92, ";
    const std::string tail = ", t, Car, coral, CORAL, null, poorfamily, 10, 7, 0";
    const std::string longLine = head + std::string(1022 - head.size() - tail.size(), 'm') + tail;
    game.dir.Write("data/default.ide",
                   std::string(kFixtureDefinitions) + "cars\r\n" + longLine + "\r\nend\r\n");
    const CliResult definitions = RunCliCaptured({"check", game.path()});
    EXPECT_EQ(definitions.exitCode, 1);
    EXPECT_NE(definitions.out.find(game.dir.File("data/default.ide") +
                                   ": removed: the saved line would be longer than 1022 "
                                   "characters"),
              std::string::npos)
        << definitions.out;
}

TEST(CheckCommand, JsonHasOneObjectAFindingWithItsColumn) {
    FixtureGame game;
    game.dir.Write("data/handling.cfg", std::string(kFixtureHandling) + kBadDriveLine + "\r\n");
    const CliResult result = RunCliCaptured({"check", "--format", "json", game.path()});
    EXPECT_EQ(result.exitCode, 1);
    std::string file;
    AppendJsonString(file, game.dir.File("data/handling.cfg"));
    std::string text;
    AppendJsonString(text, kBadDriveLine);
    EXPECT_EQ(result.out,
              "[\n  {\"file\": " + file +
                  ", \"line\": 6, \"column\": \"P\", \"reason\": \"column P: expected F, "
                  "R or 4\", \"fate\": \"removed\", \"text\": " +
                  text + "}\n]\n");
    FixtureGame clean;
    EXPECT_EQ(RunCliCaptured({"check", clean.path(), "--format=json"}).out, "[]\n");
}

TEST(CheckCommand, FileThatCannotBeReadIsAnError) {
    FixtureGame game;
    std::filesystem::remove(game.dir.File("data/default.ide"));
    std::filesystem::create_directories(game.dir.File("data/default.ide"));

    const CliResult result = RunCliCaptured({"check", game.path()});
    EXPECT_EQ(result.exitCode, 2);
    // The system's reason follows: "Is a directory" on Linux, "Permission denied" on Windows.
    const std::string told = "torqlet-cli: check: cannot read " + game.dir.File("data/default.ide");
    EXPECT_EQ(result.err.rfind(told + ": ", 0), 0u) << result.err;
    EXPECT_GT(result.err.find('\n'), told.size() + 2) << result.err;
}

}  // namespace
}  // namespace torqlet::testing
