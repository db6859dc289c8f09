/*
 * Parses a command's arguments and writes its usage errors to the error stream. Each Take function
 * removes the options it recognises from the command's own copy of the arguments. CheckOperands
 * therefore has to run last, when only operands should be left, and it treats any remaining word
 * that starts with '-' as an unknown option. Each error helper writes one line prefixed with the
 * tool and the command, and returns kExitUsage. The bool checkers write their error and return
 * false, and the caller then returns kExitUsage itself.
 */
#include "cli/command_args.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/cli.h"
#include "game/game_paths.h"

namespace torqlet {

bool CheckOperands(const char* command, const std::vector<std::string>& args, std::size_t required,
                   std::size_t optional, std::ostream& err) {
    for (const std::string& arg : args) {
        // A lone '-' passes as an operand, which lets import read standard input. Any longer word
        // starting with '-' is an option that nothing took.
        if (arg.size() > 1 && arg[0] == '-') {
            CommandUsageError(command, "unknown option '" + arg + "'", err);
            return false;
        }
    }
    if (args.size() < required) {
        // With no arguments at all, the first missing operand is the game directory. Otherwise the
        // count is only short.
        CommandUsageError(command, args.empty() ? "missing GAMEDIR" : "too few arguments", err);
        return false;
    }
    if (args.size() > required + optional) {
        // Names the first surplus argument. For example, with required 1 and optional 1, three
        // arguments report args[2].
        CommandUsageError(command, "unexpected argument '" + args[required + optional] + "'", err);
        return false;
    }
    return true;
}

bool TakeValueOption(const char* command, std::vector<std::string>& args, std::string_view name,
                     std::optional<std::string>& value, std::ostream& err) {
    const std::string prefix = std::string(name) + "=";
    // i advances only past arguments that are not the option. After an erase, the next argument
    // has moved to i, so it is examined without incrementing.
    for (std::size_t i = 0; i < args.size();) {
        std::optional<std::string> given;
        std::size_t taken = 1;
        // The exact name takes the next argument as its value even when that begins with '-'. For
        // example, '--out --force' sets the value to '--force'.
        if (args[i] == name) {
            if (i + 1 >= args.size()) {
                CommandUsageError(command, std::string(name) + " needs a value", err);
                return false;
            }
            given = args[i + 1];
            taken = 2;
        } else if (args[i].rfind(prefix, 0) == 0) {
            given = args[i].substr(prefix.size());
        } else {
            ++i;
            continue;
        }
        // A second occurrence is refused, whichever of the two spellings either one uses.
        if (value) {
            CommandUsageError(command, std::string(name) + " is given twice", err);
            return false;
        }
        value = given;
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i + taken));
    }
    return true;
}

bool TakeFlag(std::vector<std::string>& args, std::string_view name) {
    // Only exact matches are taken. '--force=1' stays, and CheckOperands later rejects it as an
    // unknown option.
    const auto end = std::remove(args.begin(), args.end(), name);
    const bool found = end != args.end();
    args.erase(end, args.end());
    return found;
}

bool TakeFormatOption(const char* command, std::vector<std::string>& args, const char* plain,
                      bool& json, std::ostream& err) {
    std::optional<std::string> format;
    if (!TakeValueOption(command, args, "--format", format, err))
        return false;
    // Comparing an empty optional with a string gives false, so with no --format json stays false,
    // the plain default.
    json = format == "json";
    // The plain name is accepted as well as json. For export, '--format csv' passes and '--format
    // xml' is refused.
    if (format && !json && *format != plain) {
        CommandUsageError(
            command, "--format takes " + std::string(plain) + " or json, not '" + *format + "'",
            err);
        return false;
    }
    return true;
}

int CommandUsageError(const char* command, const std::string& message, std::ostream& err) {
    err << "torqlet-cli: " << command << ": " << message << "\n"
        << "Run 'torqlet-cli help " << command << "' for usage.\n";
    return kExitUsage;
}

int NoGameDirectory(const char* command, const std::string& gameDir, std::ostream& err) {
    std::error_code error;
    // The error_code overload reports a failed query through error instead of throwing.
    const std::filesystem::file_status status =
        std::filesystem::status(std::filesystem::path(NativePath(gameDir)), error);
    // The generic wording ("No such file or directory") reads the same on every system.
    const std::string reason =
        error ? std::generic_category().message(error.default_error_condition().value())
        : std::filesystem::exists(status) ? "Not a directory"
                                          : "No such file or directory";
    // The reason comes after the quoted path, so a path containing spaces still reads
    // unambiguously.
    err << "torqlet-cli: " << command << ": no game directory at '" << gameDir << "': " << reason
        << "\n";
    return kExitUsage;
}

int NoGameFiles(const char* command, const std::string& gameDir, std::ostream& err) {
    err << "torqlet-cli: " << command << ": no game files found in '" << gameDir
        << "': none of data\\handling.cfg, data\\default.ide and data\\carcols.dat exists\n";
    return kExitUsage;
}

}  // namespace torqlet
