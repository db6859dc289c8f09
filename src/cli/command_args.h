#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torqlet {

// Checks the arguments of a command that takes `required` to `required + optional` operands and
// no options. On a mismatch writes the usage error and returns false.
bool CheckOperands(const char* command, const std::vector<std::string>& args, std::size_t required,
                   std::size_t optional, std::ostream& err);

// Takes "NAME VALUE" or "NAME=VALUE" out of the arguments into value. False, with the usage error
// written, when the option has no value or is given twice.
bool TakeValueOption(const char* command, std::vector<std::string>& args, std::string_view name,
                     std::optional<std::string>& value, std::ostream& err);

// Takes every NAME out of the arguments; true if it was there.
bool TakeFlag(std::vector<std::string>& args, std::string_view name);

// Takes "--format PLAIN|json" (or "--format=...") out of the arguments, PLAIN being the command's
// own format ("csv", "text"): json is true for json, false for PLAIN or when the option is not
// there. False, with the usage error written, on another value.
bool TakeFormatOption(const char* command, std::vector<std::string>& args, const char* plain,
                      bool& json, std::ostream& err);

// "torqlet-cli COMMAND: MESSAGE" and a pointer to the command's help; returns kExitUsage.
int CommandUsageError(const char* command, const std::string& message, std::ostream& err);

// Writes "no game directory at PATH" for a command and returns kExitUsage.
int NoGameDirectory(const char* command, const std::string& gameDir, std::ostream& err);

// Writes that none of the three data files exists under the game directory and returns
// kExitUsage: most likely the directory is not the game's.
int NoGameFiles(const char* command, const std::string& gameDir, std::ostream& err);

}  // namespace torqlet
