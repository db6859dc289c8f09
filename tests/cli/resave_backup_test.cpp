// resave makes the one-time backups as the editor's start-up does; without a backup it writes no
// data file, since that would replace the only copy of the file as it first was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "support/child_process.h"

namespace torqlet::testing {
namespace {

#ifndef _WIN32
// resave, set and import alike: no data file is written without its backup, unless forced.
TEST(ResaveCommand, WritesNoDataFileWhenABackupCannotBeMade) {
    FixtureGame game;
    const std::string handling = std::string(kFixtureHandling) + std::string(9000, ';') + "\r\n";
    game.dir.Write("data/handling.cfg", handling);
    const std::string table = game.dir.Write("mass.csv", "Identifier,fMass\r\nPELICAN,1500.0\r\n");
    const std::vector<std::vector<std::string>> commands = {
        {"resave", game.path()},
        {"set", game.path(), "PELICAN", "fMass=1500"},
        {"import", game.path(), table},
    };
    for (const std::vector<std::string>& command : commands) {
        const int exitCode = RunInChild([&] {
            LimitFileSize(8192);  // the disk is full after 8,192 bytes
            const CliResult result = RunCliCaptured(command);
            const bool told =
                result.err.find("torqlet-cli: Unable to make backup of handling file\n") !=
                    std::string::npos &&
                result.err.find("no data file was written") != std::string::npos;
            return told ? result.exitCode : 90;
        });
        EXPECT_EQ(exitCode, 1) << command[0];
        EXPECT_EQ(game.dir.Read("data/handling.cfg"), handling) << command[0];
        EXPECT_FALSE(std::filesystem::exists(game.dir.File("data/handling.cfg.original")))
            << command[0];
    }

    // The next run makes the backup and saves.
    const CliResult result = RunCliCaptured({"resave", game.path()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(game.dir.Read("data/handling.cfg.original"), handling);
}
#endif

}  // namespace
}  // namespace torqlet::testing
