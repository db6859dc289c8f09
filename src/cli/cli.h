#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace torqlet {

// Exit codes of torqlet-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a save failed, a check found something, no such vehicle
inline constexpr int kExitUsage = 2;   // bad arguments, or a file that exists but cannot be read

// Runs torqlet-cli with its arguments (without the program name), writing to the given streams.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace torqlet
