#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace torqlet {

// One command of torqlet-cli. Run gets the arguments after the command's name; help options are
// handled before it is called.
struct CliCommand {
    const char* name;
    const char* synopsis;  // "resave GAMEDIR"
    const char* summary;   // one line for the tool's help
    const char* help;      // the command's own help, after its synopsis
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

extern const CliCommand kResaveCommand;
extern const CliCommand kCheckCommand;
extern const CliCommand kShowCommand;
extern const CliCommand kExportCommand;
extern const CliCommand kImportCommand;
extern const CliCommand kSetCommand;
extern const CliCommand kDiffCommand;

}  // namespace torqlet
