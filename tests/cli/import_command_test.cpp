/*
 * Tests the import and set commands, which change vehicle values from a CSV or JSON table or from
 * COLUMN=VALUE arguments. Every test starts from a FixtureGame; DataFiles joins the three data
 * files so two whole games compare in one expectation. The tests check that an unchanged export
 * imports to exactly what resave writes, that changes are listed as "NAME column old -> new", and
 * that every problem is reported with file, row and column before anything is written. They also
 * check that --dry-run and a failed write leave both the files and the backups untouched. Outside
 * Windows, a helper runs set without write access to the data directory.
 */
#include <gtest/gtest.h>

#include "cli_fixture.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#endif

namespace torqlet::testing {
namespace {

// The three data files of a game directory.
std::string DataFiles(const TempDir& dir) {
    // The order is fixed as handling, definitions, then colours, so equal strings mean all three
    // files are equal.
    return dir.Read("data/handling.cfg") + dir.Read("data/default.ide") +
           dir.Read("data/carcols.dat");
}

TEST(ImportCommand, AnUnchangedExportWritesWhatResaveWrites) {
    FixtureGame resaved;
    // The reference game: what resave alone writes from the fixture.
    ASSERT_EQ(RunCliCaptured({"resave", resaved.path()}).exitCode, 0);
    for (const char* format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        FixtureGame game;
        const std::string table = game.dir.File(std::string("table.") + format);
        ASSERT_EQ(
            RunCliCaptured({"export", game.path(), "--format", format, "--out", table}).exitCode,
            0);
        const CliResult imported = RunCliCaptured({"import", game.path(), table});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_EQ(imported.out, "");  // nothing changed
        // Importing an unchanged export must give byte for byte the resaved files.
        EXPECT_EQ(DataFiles(game.dir), DataFiles(resaved.dir));
        // The backup keeps the fixture as it was before the import.
        EXPECT_EQ(game.dir.Read("data/handling.cfg.original"), kFixtureHandling);
    }
}

TEST(ImportCommand, AppliesASubsetOfColumnsInAnyOrderAndListsTheChanges) {
    FixtureGame game;
    // CR LF, the columns and rows out of order, quoted cells; a value that only moves below the
    // written precision is no change.
    const std::string table =
        game.dir.Write("mod.csv",
                       "ColourPairs,fMass,Identifier,boat.ThrustY,TransmissionData.nDriveType\r\n"
                       "\"0,2\",9000.04,DOCKTUG,0.75,R\r\n"
                       "\"1,1 2,2\",1250,coral,,4\r\n");
    // DOCKTUG's 9000.04 is written as 9000.0, so no mass change is listed for it, and coral's boat
    // cell is empty because coral has no boat line.
    const CliResult result = RunCliCaptured({"import", game.path(), table});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "coral fMass 1100.0 -> 1250.0\n"
              "coral TransmissionData.nDriveType R -> 4\n"
              "coral ColourPairs 1,1 -> 1,1 2,2\n"
              "DOCKTUG boat.ThrustY 0.550 -> 0.750\n");
    const std::string handling = game.dir.Read("data/handling.cfg");
    // The written line pads the identifier to a fixed width before the mass and a tab.
    EXPECT_NE(handling.find("coral          1250.0\t"), std::string::npos);
    EXPECT_NE(handling.find("% DOCKTUG        0.750\t"), std::string::npos);
    EXPECT_NE(game.dir.Read("data/carcols.dat").find("coral, 1,1, 2,2\r\n"), std::string::npos);
    EXPECT_EQ(game.dir.Read("data/handling.cfg.original"), kFixtureHandling);

    // diff against the backups lists the same changes that import printed.
    const CliResult shown = RunCliCaptured({"diff", game.path()});
    EXPECT_EQ(shown.exitCode, 1);
    EXPECT_EQ(shown.out, result.out);
}

TEST(ImportCommand, EveryProblemIsToldWithRowAndColumnAndNothingIsWritten) {
    FixtureGame game;
    const std::string table = game.dir.Write(
        "bad.csv",
        "Identifier,fMass,TransmissionData.nEngineType,nFlags,bike.LeanFwdCOM,nColour\r\n"
        "PELICAN,heavy,P,2201,,\r\n"
        "NOSUCH,1,P,0,,\r\n"
        "coral,1,X,2a,0.1,\r\n"
        "PELICAN,1,P,0,,\r\n");
    const CliResult result = RunCliCaptured({"import", game.path(), table});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              table + ":1:nColour: no such column\n" + table +
                  ":2:fMass: 'heavy' is not a number\n" + table +
                  ":3:Identifier: no vehicle named 'NOSUCH'\n" + table +
                  ":4:TransmissionData.nEngineType: 'X': expected P, D or E\n" + table +
                  ":4:nFlags: '2a': expected 1 to 7 hexadecimal digits in upper case\n" + table +
                  ":4:bike.LeanFwdCOM: coral has no bike line; torqlet-cli changes values "
                  "but adds no lines, so the cell must be empty\n" +
                  table + ":5:Identifier: a second row for PELICAN (the first is on line 2)\n" +
                  "torqlet-cli: import: 7 problems; nothing was written\n");
    EXPECT_EQ(game.dir.Read("data/handling.cfg"), kFixtureHandling);
    // Read is expected to give an empty string here because no backup file was created.
    EXPECT_EQ(game.dir.Read("data/handling.cfg.original"), "");  // not even the backups

    const std::string json = game.dir.Write(
        "bad.json", "[\n  {\"Identifier\": \"PELICAN\", \"fMass\": true},\n  {\"fMass\": 1}\n]");
    const CliResult jsonResult = RunCliCaptured({"import", game.path(), json});
    EXPECT_EQ(jsonResult.exitCode, 1);
    EXPECT_NE(jsonResult.err.find(json + ":2:fMass: expected a number, a string or null\n"),
              std::string::npos)
        << jsonResult.err;
    EXPECT_NE(jsonResult.err.find(json + ":3:Identifier: the Identifier is required\n"),
              std::string::npos)
        << jsonResult.err;

    // A text that is not JSON further on is told as that alone, whatever its first objects held.
    const std::string broken = game.dir.Write(
        "broken.json", "[\n  {\"Identifier\": \"PELICAN\", \"fMass\": true},\n  {\"fMass\" 1}\n]");
    // A syntax error anywhere replaces all value problems, so the count is 1.
    const CliResult brokenResult = RunCliCaptured({"import", game.path(), broken});
    EXPECT_EQ(brokenResult.exitCode, 1);
    EXPECT_EQ(brokenResult.err, broken + ":3: expected ':' after the member name\n" +
                                    "torqlet-cli: import: 1 problem; nothing was written\n");
}

TEST(ImportCommand, DryRunListsTheChangesAndWritesNothing) {
    FixtureGame game;
    const std::string table = game.dir.Write("mod.json",
                                             "[{\"Identifier\": \"PELICAN\", "
                                             "\"fMass\": 950, \"VehicleClass\": "
                                             "\"executive\"}]");
    // --dry-run prints the same change list but leaves the data files and backups untouched.
    const CliResult result = RunCliCaptured({"import", "--dry-run", game.path(), table});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "PELICAN fMass 1900.0 -> 950.0\nPELICAN VehicleClass richfamily -> executive\n");
    EXPECT_EQ(game.dir.Read("data/handling.cfg"), kFixtureHandling);
    EXPECT_EQ(game.dir.Read("data/default.ide"), kFixtureDefinitions);
    EXPECT_EQ(game.dir.Read("data/handling.cfg.original"), "");
}

TEST(ImportCommand, RowsThatGiveASharedColourSetOtherPairsAreAProblem) {
    FixtureGame game;
    // Both definitions name the colour set "pelican".
    std::string definitions = kFixtureDefinitions;
    // Replaces the 17 characters "91, coral, coral," so that coral uses the colour set "pelican"
    // as well; two rows giving it different pairs conflict, and the later row is the one reported.
    definitions.replace(definitions.find("91, coral, coral,"), 17, "91, coral, pelican,");
    game.dir.Write("data/default.ide", definitions);
    const std::string table = game.dir.Write(
        "pairs.csv", "Identifier,ColourPairs\r\nPELICAN,\"1,1\"\r\ncoral,\"2,1 0,1\"\r\n");
    const CliResult result = RunCliCaptured({"import", game.path(), table});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(table + ":3:ColourPairs: the colour set 'pelican' is also PELICAN's, "
                                      "whose row on line 2 gives it other pairs"),
              std::string::npos)
        << result.err;
}

TEST(SetCommand, SetsValuesOrTellsWhyNot) {
    FixtureGame game;
    const CliResult bad =
        RunCliCaptured({"set", game.path(), "PELICAN", "fMass=1,5e", "Identifier=X", "bogus=1"});
    EXPECT_EQ(bad.exitCode, 1);
    // The problems are expected in the order Identifier, bogus, fMass, not in the order the
    // arguments were given.
    EXPECT_EQ(bad.err,
              "torqlet-cli: set: PELICAN Identifier: names the vehicle and cannot be set\n"
              "torqlet-cli: set: PELICAN bogus: no such column\n"
              "torqlet-cli: set: PELICAN fMass: '1,5e' is not a number\n"
              "torqlet-cli: set: 3 problems; nothing was written\n");
    EXPECT_EQ(game.dir.Read("data/handling.cfg"), kFixtureHandling);

    const CliResult good =
        RunCliCaptured({"set", game.path(), "PELICAN", "fMass=950", "nFlags=2A01", "bABS=1"});
    ASSERT_EQ(good.exitCode, 0) << good.err;
    // The changes appear as fMass, bABS, nFlags, not in argument order either.
    EXPECT_EQ(good.out,
              "PELICAN fMass 1900.0 -> 950.0\nPELICAN bABS 0 -> 1\nPELICAN nFlags 2201 -> 2A01\n");
    EXPECT_NE(game.dir.Read("data/handling.cfg").find("PELICAN        950.0\t"), std::string::npos);

    // No assignment at all, or one without '=', is a usage error with exit code 2.
    EXPECT_EQ(RunCliCaptured({"set", game.path(), "PELICAN"}).exitCode, 2);
    EXPECT_EQ(RunCliCaptured({"set", game.path(), "PELICAN", "fMass"}).exitCode, 2);
}

#ifndef _WIN32
// Runs torqlet-cli as a user who may read the game but not write it. Root ignores permission bits,
// so a test running as root runs the command in a child that has become "nobody".
CliResult RunCliWithoutWriteAccess(const std::vector<std::string>& args, const TempDir& dir) {
    namespace fs = std::filesystem;
    // Only the data directory loses its write permission, not the files in it; the test expects
    // the save to fail on handling.cfg all the same.
    fs::permissions(dir.File("data"), fs::perms::owner_write, fs::perm_options::remove);
    // Permission bits apply to a non-root user, so the command can run in this process.
    if (getuid() != 0)
        return RunCliCaptured(args);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {-1, "", "no pipe"};
    // Under root, a forked child drops its privileges and runs the command; only its stderr and
    // exit status come back.
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        constexpr uid_t kNobody = 65534;
        // The group is set first because once setuid gives up root, setgid would no longer be
        // allowed; 99 marks a failed switch.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(99);
        const CliResult result = RunCliCaptured(args);
        const ssize_t written = write(pipeEnds[1], result.err.data(), result.err.size());
        // The exit status carries the command's exit code; 98 marks a failure to pass stderr
        // through the pipe.
        _exit(written == static_cast<ssize_t>(result.err.size()) ? result.exitCode : 98);
    }
    // The parent closes its write end so that read sees end of file once the child exits.
    close(pipeEnds[1]);
    CliResult result;
    char buffer[4096];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.err.append(buffer, static_cast<std::size_t>(count));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that did not exit normally is reported as -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(ImportCommand, AFileThatCannotBeWrittenStopsTheSaveBeforeAnyFileIsWritten) {
    FixtureGame game;
    const CliResult result =
        RunCliWithoutWriteAccess({"set", game.path(), "PELICAN", "fMass=950"}, game.dir);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(result.err.find("torqlet-cli: cannot write " + game.dir.File("data/handling.cfg") +
                              ": Permission denied\n"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("torqlet-cli: set: nothing was written\n"), std::string::npos);
    EXPECT_EQ(game.dir.Read("data/handling.cfg"), kFixtureHandling);
    // No backup exists either, so the failure stopped the save before any file, backup included,
    // was written.
    EXPECT_FALSE(std::filesystem::exists(game.dir.File("data/handling.cfg.original")));
}
#endif

}  // namespace
}  // namespace torqlet::testing
