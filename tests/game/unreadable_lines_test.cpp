/*
 * Tests how findings about unreadable lines are filtered, counted and reported. LinesSaveRemoves
 * keeps the Removed findings of the handling, definition and colour files, and CountLines counts
 * distinct lines. UnreadableLinesReport and SaveRemovesLinesQuestion build the texts shown to the
 * user. The last test runs ReadGameData on real files and passes its findings through the same
 * functions, once telling every line and once with LinesTold::RemovedOnly.
 */
#include "game/unreadable_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_session.h"
#include "support/temp_dir.h"

namespace torqlet {
namespace {

using testing::TempDir;

// The fields run in KeptPaths order: handling file, handling backup, definition file, colour file.
// Only equality with these strings matters, not whether they exist.
const KeptPaths kPaths = {"G/data/handling.cfg", "G/data/handling.cfg.original",
                          "G/data/default.ide", "G/data/carcols.dat"};

// Only the file, line and optionally the text vary; the reason is fixed and the fate is always
// Removed.
Finding Removed(const std::string& file, int line, const std::string& text = "bad line") {
    return {file, line, "why", text, LineFate::Removed};
}

// Of five findings, the backup's one and the KeptNotEditable one drop out. The other three come
// back in their input order, not grouped by file.
TEST(LinesSaveRemoves, KeepsOnlyRemovedLinesOfTheThreeSavedFiles) {
    Finding kept = Removed(kPaths.DefinitionFile, 4);
    kept.fate = LineFate::KeptNotEditable;
    const std::vector<Finding> findings = {
        Removed(kPaths.HandlingFile, 3), Removed(kPaths.HandlingBackup, 3), kept,
        Removed(kPaths.ColourFile, 9), Removed(kPaths.DefinitionFile, 5)};

    const std::vector<Finding> removed = LinesSaveRemoves(findings, kPaths);
    ASSERT_EQ(removed.size(), 3u);
    EXPECT_EQ(removed[0].file, kPaths.HandlingFile);
    EXPECT_EQ(removed[1].file, kPaths.ColourFile);
    EXPECT_EQ(removed[2].file, kPaths.DefinitionFile);
}

TEST(CountLines, CountsEachLineOnceWhateverItsFindings) {
    const struct {
        const char* name;
        std::vector<Finding> findings;
        std::size_t lines;
    } cases[] = {
        {"none", {}, 0},
        {"the pieces of one long line",
         {Removed(kPaths.HandlingFile, 7), Removed(kPaths.HandlingFile, 7)},
         1},
        {"one line number in two files",
         {Removed(kPaths.HandlingFile, 7), Removed(kPaths.ColourFile, 7)},
         2},
        {"findings about no one line",
         {Removed(kPaths.HandlingFile, 0), Removed(kPaths.HandlingFile, 0)},
         2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountLines(c.findings), c.lines) << c.name;
    }
}

// The two findings at handling.cfg:12 are one line, so the header says 2 lines. Each entry names
// only the last path component, whether the path uses backslashes or slashes.
TEST(UnreadableLinesReport, SaysWhatASaveDoesAndListsEachLine) {
    const std::string longLine = "LONG" + std::string(200, 'x');
    const std::vector<Finding> removed = {
        {"C:\\Games\\PP\\data\\handling.cfg", 12, "column P: expected F, R or 4", "BAD 1 2 X",
         LineFate::Removed},
        {"C:\\Games\\PP\\data\\handling.cfg", 12, "line longer than 1022 characters", longLine,
         LineFate::Removed},
        {"/games/pp/data/carcols.dat", 3, "no comma", std::string("odd\rline\0z", 10),
         LineFate::Removed},
    };
    // The long text is cut to its first 97 characters ("LONG" plus 93 x's) followed by "...". The
    // carriage return and the NUL inside the third text each show as "?". Every line ends in CRLF,
    // with an empty line between entries.
    const std::string expected =
        "Torqlet cannot read 2 lines of the game files.\r\n"
        "A Save removes them from the files.\r\n"
        "The one-time backups (*.original) are never changed.\r\n"
        "\r\n"
        "handling.cfg:12: column P: expected F, R or 4\r\n"
        "    BAD 1 2 X\r\n"
        "\r\n"
        "handling.cfg:12: line longer than 1022 characters\r\n"
        "    LONG" +
        std::string(93, 'x') +
        "...\r\n"
        "\r\n"
        "carcols.dat:3: no comma\r\n"
        "    odd?line?z\r\n";
    EXPECT_EQ(UnreadableLinesReport(removed), expected);
}

// A count of 1 uses the singular "line", any other count "lines".
TEST(SaveRemovesLinesQuestion, GivesTheNumberOfLines) {
    EXPECT_EQ(SaveRemovesLinesQuestion(3),
              "Saving will remove 3 lines that Torqlet cannot read. Save anyway?");
    EXPECT_EQ(SaveRemovesLinesQuestion(1),
              "Saving will remove 1 line that Torqlet cannot read. Save anyway?");
}

// The readers' findings, as start-up gets them, lead to the lines of the three files only.
TEST(LinesSaveRemoves, FindsWhatTheReadersCouldNotReadInAGameDirectory) {
    // car is a complete line of all columns and badCar has too few fields. longCar is car with one
    // extra field, " 9", placed before its line ending.
    TempDir game;
    const std::string car =
        "CAR 1900.0 2.1 5.5 1.9 0.0 0.0 0.2 70 0.8 0.75 0.54 5 170.0 20.0 F P 7.0 0.65 0 30.0 "
        "1.4 0.11 0.2 0.8 20000 0.25 -0.15 0.5 0.0 0 0 1\r\n";
    const std::string badCar = "BADCAR 1900.0 2.1\r\n";
    // What the reader keeps quiet about counts too: here the fields after the last column.
    const std::string longCar = car.substr(0, car.size() - 2) + " 9\r\n";
    game.Write("data/handling.cfg", car + badCar + longCar);
    // The backup also holds badCar. ReadGameData reports it, but LinesSaveRemoves drops findings
    // on the backup.
    game.Write("data/handling.cfg.original", badCar + car);
    // Lines a save keeps are told too, unless only the removed ones are asked for: a pair that
    // names no palette colour, a set of a name used before.
    game.Write("data/carcols.dat",
               "col\r\n0,0,0\t\t# 0 black\t\tblack\r\nnot a colour\r\nend\r\n"
               "car\r\nCAR, 0,7\r\nCAR, 0,0\r\nend\r\n");

    GameSession session;
    FindingList findings;
    ReadGameData(session, game.path(), &findings);
    const std::vector<Finding> removed = LinesSaveRemoves(findings.findings, session.paths);
    ASSERT_EQ(CountLines(removed), 3u);  // the colour file is read first
    EXPECT_EQ(removed[0].file, session.paths.ColourFile);
    EXPECT_EQ(removed[0].line, 3);
    EXPECT_EQ(removed[1].file, session.paths.HandlingFile);
    EXPECT_EQ(removed[1].line, 2);
    EXPECT_EQ(removed[2].line, 3);
    EXPECT_EQ(removed[2].reason, "fields after the last column are not read: 9");
    // Three lines kept (the duplicate car too) and the backup's bad line.
    EXPECT_EQ(findings.findings.size() - removed.size(), 3u + 1u);

    // With RemovedOnly, the kept lines are not told at all. The backup's bad line is still told,
    // so there is one more finding than the removed ones.
    GameSession again;
    FindingList removedOnly(LinesTold::RemovedOnly);
    ReadGameData(again, game.path(), &removedOnly);
    EXPECT_EQ(LinesSaveRemoves(removedOnly.findings, again.paths).size(), removed.size());
    EXPECT_EQ(removedOnly.findings.size(), removed.size() + 1);  // the backup's bad line
    for (const Finding& finding : removedOnly.findings) {
        EXPECT_EQ(finding.fate, LineFate::Removed) << finding.reason;
    }
}

}  // namespace
}  // namespace torqlet
