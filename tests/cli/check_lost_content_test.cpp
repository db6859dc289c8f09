// check names every piece of content that a save would not write back, each once, however the
// file hides it: a lone carriage return, a zero byte, fields after the last column, a file that is
// no 8-bit text. Lines are never printed whole when long.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli_fixture.h"

namespace torqlet::testing {
namespace {

constexpr const char* kCarLine =
    "LANDSTAL 1900.0 2.1 5.5 1.9 0.0 0.0 0.2 70 0.8 0.75 0.54 5 170.0 20.0 F P 7.0 0.65 0 30.0 "
    "1.4 0.11 0.2 0.8 20000 0.25 -0.15 0.5 0.0 2 0 1";

std::size_t Count(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

struct LostCase {
    const char* name;
    const char* file;
    std::string bytes;
    std::string finding;  // what check prints: ":LINE: removed: REASON"
};

TEST(CheckCommand, NamesEveryPieceASaveDropsSilently) {
    const std::string idaho = std::string(kCarLine).replace(0, 8, "IDAHO");
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("c\0o\0l\0\r\0\n\0", 10);
    const std::string utf16Bare = std::string("c\0o\0l\0\r\0\n\0e\0n\0d\0\r\0\n\0", 20);
    const LostCase cases[] = {
        {"text after a lone carriage return", "data/handling.cfg",
         std::string(kCarLine) + " \r" + idaho + "\r\n",
         ":1: removed: text after a carriage return inside the line is not read"},
        {"a line that starts with a zero byte", "data/handling.cfg",
         std::string(kCarLine) + "\r\n" + std::string(1, '\0') + idaho + "\r\n",
         ":2: removed: line starts with a zero byte"},
        {"fields after the last column", "data/handling.cfg",
         std::string(kCarLine) + " 7 extra\r\n",
         ":1: removed: fields after the last column are not read: 7 extra"},
        {"blanks after a carriage return are no loss", "data/handling.cfg",
         std::string(kCarLine) + "\r \t\r\n" + std::string(kCarLine).replace(0, 8, "SECOND") +
             " \r\nTHIRD 1\r\n",
         ":3: removed: "},
        {"CR-only line ends", "data/carcols.dat",
         "col\r0,0,0 0 black\rend\rcar\rpelican, 0,0\rend\r",
         ":1: removed: text after a carriage return inside the line is not read"},
        {"a zero byte inside a colour line", "data/carcols.dat",
         std::string("col\n0,0,0 0 black\nend\ncar\npelican, 0,0", 39) + std::string(1, '\0') +
             " 1,1\nend\n",
         ":5: removed: text after a zero byte inside the line is not read"},
        {"UTF-16 with its byte-order mark", "data/carcols.dat", utf16,
         ": removed: the file is UTF-16 (byte-order mark FF FE), not 8-bit text"},
        {"UTF-16 without byte-order mark", "data/default.ide", utf16Bare,
         ": removed: the file is UTF-16 (little-endian, without byte-order mark), not 8-bit text"},
    };
    for (const LostCase& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureGame game;
        game.dir.Write(c.file, c.bytes);
        const CliResult result = RunCliCaptured({"check", game.path()});
        EXPECT_EQ(result.exitCode, 1) << result.out << result.err;
        const std::string expected = game.dir.File(c.file) + c.finding;
        EXPECT_EQ(Count(result.out, expected), 1u) << result.out;
        // Told once: no other finding repeats it.
        const std::string reason = c.finding.substr(c.finding.find("removed: "));
        EXPECT_EQ(Count(result.out, reason), 1u) << result.out;
    }
}

// The editor's start-up warning shows the same findings: they come from the same reading.
TEST(CheckCommand, LostContentIsAmongTheLinesASaveRemoves) {
    FixtureGame game;
    game.dir.Write("data/handling.cfg", std::string(kCarLine) + " 7 extra\r\n");
    const CliResult result = RunCliCaptured({"resave", game.path()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("fields after the last column are not read: 7 extra"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(game.dir.Read("data/handling.cfg"), std::string(kCarLine) + " 7 extra\r\n");
}

// A colour line of 100,000 pairs that all name a missing colour: every printed line stays short,
// so the output (and what is held for it) is a small multiple of the file.
TEST(CheckCommand, NeverPrintsMoreThanAFewHundredCharactersOfALine) {
    FixtureGame game;
    std::string pairs = "ghost";
    std::string tokens = "ghost2";
    for (int i = 0; i < 100000; ++i) {
        pairs += " 9,9";
        tokens += " x" + std::to_string(i);  // no pair at all
    }
    const std::string colours =
        std::string(kFixtureColours) + "car\r\n" + pairs + "\r\n" + tokens + "\r\nend\r\n";
    game.dir.Write("data/carcols.dat", colours);
    const CliResult result = RunCliCaptured({"check", game.path()});
    EXPECT_EQ(result.exitCode, 1);
    std::istringstream lines(result.out);
    std::size_t longest = 0;
    for (std::string line; std::getline(lines, line);) longest = std::max(longest, line.size());
    EXPECT_LE(longest, 400u);
    EXPECT_LE(result.out.size(), colours.size());
    EXPECT_NE(result.out.find(": removed: 99981 more findings on this line\n"), std::string::npos);
    EXPECT_NE(result.out.find("    ghost 9,9 9,9"), std::string::npos);
    EXPECT_NE(result.out.find("...\n"), std::string::npos);
}

// A pair "a,a" that names a missing colour names it once.
TEST(CheckCommand, APairOfOneMissingColourIsToldOnce) {
    FixtureGame game;
    game.dir.Write("data/carcols.dat",
                   std::string(kFixtureColours) + "car\r\nghost, 7,7\r\nend\r\n");
    const CliResult result = RunCliCaptured({"check", game.path()});
    EXPECT_EQ(Count(result.out, "pair 7,7 names colour 7"), 1u) << result.out;
}

}  // namespace
}  // namespace torqlet::testing
