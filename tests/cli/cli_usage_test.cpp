/*
 * Table-driven check of the CLI's argument handling. Each UsageCase gives the arguments, the
 * expected exit code, and a piece of text that must appear on stdout or on stderr; null means that
 * stream must stay empty. Help and version requests exit 0 and print to stdout. Missing, extra or
 * unknown arguments, a missing directory, and a directory without game files exit 2 with the
 * message on stderr. All paths come from one empty TempDir, and missingDir names a path inside it
 * that is never created.
 */
#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace torqlet::testing {
namespace {

struct UsageCase {
    std::vector<std::string> args;
    int exitCode;
    // Null makes the loop require an empty stdout, so help printed to the wrong stream fails.
    const char* outContains;  // null: stdout must be empty
    const char* errContains;  // null: stderr must be empty
};

TEST(CliUsage, HelpAndUsageErrors) {
    TempDir empty;
    // Never created, so commands that need a game directory report that none exists there.
    const std::string missingDir = empty.File("no-such-game");
    const UsageCase cases[] = {
        {{}, 2, nullptr, "Usage: torqlet-cli COMMAND"},
        {{"--help"}, 0, "Usage: torqlet-cli COMMAND", nullptr},
        {{"--version"}, 0, "torqlet-cli 1.", nullptr},
        {{"help", "diff"}, 0, "Usage: torqlet-cli diff GAMEDIR [OTHER]", nullptr},
        {{"diff"}, 2, nullptr, "torqlet-cli: diff: missing GAMEDIR"},
        {{"diff", missingDir}, 2, nullptr, "no game directory at"},
        {{"export", empty.path()}, 2, nullptr, "no game files found in"},
        {{"import", empty.path()}, 2, nullptr, "torqlet-cli: import: too few arguments"},
        {{"import", empty.path(), empty.File("none.csv")}, 2, nullptr, "torqlet-cli: cannot read "},
        {{"set", empty.path(), "X", "fMass"}, 2, nullptr, "expected COLUMN=VALUE, not 'fMass'"},
        {{"export", empty.path(), "--format", "json", "--format", "csv"},
         2,
         nullptr,
         "--format is given twice"},
        {{"-h"}, 0, "show GAMEDIR [NAME]", nullptr},
        {{"help"}, 0, "check GAMEDIR", nullptr},
        {{"help", "resave"}, 0, "Usage: torqlet-cli resave [--force] GAMEDIR", nullptr},
        {{"resave", "--help"}, 0, "Usage: torqlet-cli resave [--force] GAMEDIR", nullptr},
        {{"check", "-h"}, 0, "Usage: torqlet-cli check GAMEDIR", nullptr},
        {{"show", "somewhere", "--help"}, 0, "Usage: torqlet-cli show GAMEDIR [NAME]", nullptr},
        {{"help", "frobnicate"}, 2, nullptr, "unknown command 'frobnicate'"},
        {{"frobnicate"}, 2, nullptr, "unknown command 'frobnicate'"},
        {{"resave"}, 2, nullptr, "torqlet-cli: resave: missing GAMEDIR"},
        {{"check"}, 2, nullptr, "torqlet-cli: check: missing GAMEDIR"},
        {{"show"}, 2, nullptr, "torqlet-cli: show: missing GAMEDIR"},
        {{"resave", empty.path(), "extra"}, 2, nullptr, "unexpected argument 'extra'"},
        {{"show", empty.path(), "A", "B"}, 2, nullptr, "unexpected argument 'B'"},
        {{"check", "--force", empty.path()}, 2, nullptr, "unknown option '--force'"},
        {{"show", "--force", empty.path()}, 2, nullptr, "unknown option '--force'"},
        {{"resave", "--forse", empty.path()}, 2, nullptr, "unknown option '--forse'"},
        {{"resave", "--force"}, 2, nullptr, "torqlet-cli: resave: missing GAMEDIR"},
        {{"resave", missingDir}, 2, nullptr, "': No such file or directory"},
        {{"check", missingDir}, 2, nullptr, "no game directory at"},
        {{"show", missingDir}, 2, nullptr, "no game directory at"},
        // A directory without any of the three files is most likely not the game's.
        {{"resave", "--force", empty.path()}, 2, nullptr, "no game files found in"},
        {{"check", empty.path()}, 2, nullptr, "no game files found in"},
        {{"show", empty.path()}, 2, nullptr, "no game files found in"},
    };
    for (const UsageCase& c : cases) {
        // The trace shows the first two arguments; the empty case gets its own label because
        // c.args[0] does not exist there.
        const std::string label = c.args.empty() ? "(no arguments)" : c.args[0];
        SCOPED_TRACE(label + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const CliResult result = RunCliCaptured(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode);
        // A non-null piece only has to occur somewhere in the output, so the expectations hold
        // even if the surrounding text changes.
        if (c.outContains) {
            EXPECT_NE(result.out.find(c.outContains), std::string::npos) << result.out;
        } else {
            EXPECT_EQ(result.out, "");
        }
        // The same rule for stderr: a usage error must go only to stderr, and a success must leave
        // it empty.
        if (c.errContains) {
            EXPECT_NE(result.err.find(c.errContains), std::string::npos) << result.err;
        } else {
            EXPECT_EQ(result.err, "");
        }
    }
}

}  // namespace
}  // namespace torqlet::testing
