#include "cli/command_args.h"

#include <ostream>

#include "cli/cli.h"

namespace torqlet {

bool CheckOperands(const char* command, const std::vector<std::string>& args, std::size_t required,
                   std::size_t optional, std::ostream& err) {
    for (const std::string& arg : args) {
        if (arg.size() > 1 && arg[0] == '-') {
            CommandUsageError(command, "unknown option '" + arg + "'", err);
            return false;
        }
    }
    if (args.size() < required) {
        CommandUsageError(command, "missing GAMEDIR", err);
        return false;
    }
    if (args.size() > required + optional) {
        CommandUsageError(command, "unexpected argument '" + args[required + optional] + "'", err);
        return false;
    }
    return true;
}

int CommandUsageError(const char* command, const std::string& message, std::ostream& err) {
    err << "torqlet-cli " << command << ": " << message << "\n"
        << "Run 'torqlet-cli help " << command << "' for usage.\n";
    return kExitUsage;
}

int NoGameDirectory(const char* command, const std::string& gameDir, std::ostream& err) {
    err << "torqlet-cli " << command << ": no game directory at '" << gameDir << "'\n";
    return kExitUsage;
}

int NoGameFiles(const char* command, const std::string& gameDir, std::ostream& err) {
    err << "torqlet-cli " << command << ": no game files found in '" << gameDir
        << "': none of data\\handling.cfg, data\\default.ide and data\\carcols.dat exists\n";
    return kExitUsage;
}

}  // namespace torqlet
