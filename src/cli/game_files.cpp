/*
 * Locates and reads the game directory's data files. Paths are written in the game's backslash
 * notation, joined to the directory, and converted by NativePath. ReadGameData reads the files
 * into the editor data in a fixed order: colours, handling, handling backup, then definitions. It
 * records each file's state and returns the backup's state separately. The rest are helpers for
 * operand checks and usage messages.
 */
#include "cli/game_files.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/cli.h"
#include "colours/colour_reader.h"
#include "definitions/definition_reader.h"
#include "handling/handling_reader.h"

namespace torqlet {

bool IsGameDirectory(const std::string& gameDir) {
    // An empty name is never a game directory.
    if (gameDir.empty())
        return false;
    std::error_code error;
    // The error_code overload keeps a failing query from throwing, and any failure counts as not a
    // directory.
    return std::filesystem::is_directory(std::filesystem::path(NativePath(gameDir)), error);
}

KeptPaths GameFilePaths(const std::string& gameDir) {
    KeptPaths paths;
    // Each relative part starts with a backslash and is joined before NativePath converts the
    // whole path.
    paths.HandlingFile = NativePath(JoinPath({gameDir, "\\data\\handling.cfg"}));
    paths.HandlingBackup = NativePath(JoinPath({gameDir, "\\data\\handling.cfg.original"}));
    paths.DefinitionFile = NativePath(JoinPath({gameDir, "\\data\\default.ide"}));
    paths.ColourFile = NativePath(JoinPath({gameDir, "\\data\\carcols.dat"}));
    return paths;
}

FileState ReadGameData(EditorData& data, const std::string& gameDir, LoadReports* reports) {
    data.paths = GameFilePaths(gameDir);
    // reports may be null. Each reader then gets null instead of its own part of the reports.
    data.colourFileState =
        ReadColourFile(data.paths.ColourFile, data.colours, reports ? &reports->colours : nullptr);
    data.handlingFileState = ReadHandlingFile(data.paths.HandlingFile, data.CurrentSet,
                                              reports ? &reports->handling : nullptr);
    // The backup's state is returned rather than stored in data, so the caller decides what a
    // missing or unreadable backup means.
    const FileState backupState = ReadHandlingFile(data.paths.HandlingBackup, data.BackupSet,
                                                   reports ? &reports->handlingBackup : nullptr);
    // The definitions link to the vehicles by name, so they come after the handling file.
    data.definitionFileState = ReadVehicleDefinitions(data.paths.DefinitionFile, data.definitions,
                                                      data.CurrentSet.HandlingList,
                                                      reports ? &reports->definitions : nullptr);
    return backupState;
}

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

}  // namespace torqlet
