// A FIFO in a data file's place is never opened: every command ends and says why, rather than
// wait for a writer that never comes.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <string>
#include <vector>

#include "cli_fixture.h"
#include "support/child_process.h"

namespace torqlet::testing {
namespace {

#ifndef _WIN32
TEST(EveryCommand, EndsOnAFifoInAFilesPlaceAndNamesIt) {
    FixtureGame game;
    const std::string colours = game.dir.File("data/carcols.dat");
    std::remove(colours.c_str());
    ASSERT_EQ(mkfifo(colours.c_str(), 0644), 0);
    const std::vector<std::vector<std::string>> commands = {
        {"check", game.path()},  {"set", game.path(), "PELICAN", "fMass=1500"},
        {"export", game.path()}, {"diff", game.path()},
        {"resave", game.path()},
    };
    for (const std::vector<std::string>& command : commands) {
        // In a child with an alarm: a command that waits fails the test rather than hang it.
        const int told = RunInChild([&] {
            alarm(20);
            const CliResult result = RunCliCaptured(command);
            const bool named =
                result.err.find(colours + ": not a regular file") != std::string::npos ||
                result.err.find("Colour file could not be read") != std::string::npos;
            return named && result.exitCode != 0 ? 0 : 1;
        });
        EXPECT_EQ(told, 0) << command[0];
    }
}
#endif

}  // namespace
}  // namespace torqlet::testing
