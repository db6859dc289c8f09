/*
 * Shared fixture for the command-line tests. It holds constant texts for the three game files, and
 * FixtureGame writes them into a fresh temporary directory on construction. RunCliCaptured calls
 * RunCli with string streams and returns the exit code and both outputs. A test builds a
 * FixtureGame, may overwrite one file through dir.Write, then runs commands against path().
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "support/temp_dir.h"

namespace torqlet::testing {

// A small game directory: three vehicles (one a boat with its boat line), their definitions and
// colours, with CR LF line ends.
inline constexpr const char* kFixtureHandling =
    "; a comment the save drops\r\n"
    "PELICAN 1900.0 2.1 5.5 1.9 0.0 0.0 0.2 70 0.8 0.75 0.54 5 170.0 20.0 F P 7.0 0.65 0 30.0 "
    "1.4 0.11 0.2 0.8 20000 0.25 -0.15 0.5 0.0 2201 0 1\r\n"
    "coral 1100.0 1.8 4.0 1.5 0.0 0.0 0.1 75 0.8 0.82 0.54 4 135.0 22.0 R D 6.5 0.6 1 35.0 "
    "1.6 0.12 0.2 1.0 9000 0.25 -0.15 0.5 0.0 0 1 1\r\n"
    "DOCKTUG 9000.0 4.0 12.0 4.0 0.0 0.0 0.0 14 0.8 3.5 0.45 4 60.0 6.0 R D 0.6 0.3 0 20.0 "
    "3.5 0.98 0.7 0.2 12000 0.15 -5.0 0.3 0.0 80000 0 0\r\n"
    "% DOCKTUG 0.55 1.8 0.9 0.8 0.9 0.15 0.8 0.98 0.9 0.99 0.995 0.99 0.9 6.0\r\n";

// Cars have 13 fields, ending in a wheel model id and a wheel size; the ids 250 and 251 are the
// two wheel objects in objs. The boat line has 11 fields and no wheel fields.
inline constexpr const char* kFixtureDefinitions =
    "# definitions\r\n"
    "objs\r\n"
    "250, wheel_sport, vehicle, 1, 20, 0\r\n"
    "251, wheel_saloon, vehicle, 1, 20, 0\r\n"
    "end\r\n"
    "cars\r\n"
    "90, pelican, pelican, car, PELICAN, PELICAN, null, richfamily, 10, 7, 0, 251, 0.7\r\n"
    "91, coral, coral, car, coral, CORAL, null, poorfamily, 10, 7, 31ff, 250, 0.65\r\n"
    "121, docktug, docktug, boat, DOCKTUG, DOCKTUG, null, workerboat, 10, 7, 0\r\n"
    "end\r\n";

// The palette defines colours 0 to 2 only, so a test that adds a pair naming 7 gets a
// missing-colour finding.
inline constexpr const char* kFixtureColours =
    "col\r\n"
    "0,0,0\t\t# 0 black\t\tblack\r\n"
    "245,245,245\t\t# 1 white\t\twhite\r\n"
    "132,4,16\t\t# 2 cherry red\r\n"
    "end\r\n"
    "car\r\n"
    "pelican, 2,1, 0,1\r\n"
    "coral, 1,1\r\n"
    "docktug, 0,2\r\n"
    "end\r\n";

// The fixture written into a temporary game directory.
class FixtureGame {
  public:
    // Each instance writes all three files, so every test starts from identical content.
    FixtureGame() {
        dir.Write("data/handling.cfg", kFixtureHandling);
        dir.Write("data/default.ide", kFixtureDefinitions);
        dir.Write("data/carcols.dat", kFixtureColours);
    }
    const std::string& path() const { return dir.path(); }

    // Public so tests can read, overwrite and locate files inside the game directory.
    TempDir dir;
};

struct CliResult {
    int exitCode = 0;
    std::string out;
    std::string err;
};

inline CliResult RunCliCaptured(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    CliResult result;
    // RunCli writes into the given streams rather than the process's own, so both outputs are
    // captured whole once it returns.
    result.exitCode = RunCli(args, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

}  // namespace torqlet::testing
