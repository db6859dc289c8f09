#include "app/game_directory_win.h"

#include <windows.h>

#include "game/game_paths.h"

namespace torqlet {

std::optional<std::string> BrowseGameDirectory(Prompts& prompts, Settings& settings) {
    std::string chosen;
    if (!prompts.BrowseForFolder(chosen))
        return std::nullopt;
    // The browser gives the path in the system's code page; characters it cannot hold come back
    // as "?", and such a path names no folder. Storing it would break every later start.
    const DWORD attributes = GetFileAttributesA(chosen.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    std::string directory = JoinPath({chosen, "\\"});
    // The browser's paths fit easily; a longer one could not be stored, so it counts as no choice.
    if (directory.size() >= kSettingSize)
        return std::nullopt;
    settings.WriteGameDirectory(directory);
    return directory;
}

std::optional<std::string> PrepareGameDirectory(Settings& settings, Prompts& prompts) {
    if (std::optional<std::string> stored = settings.ReadGameDirectory())
        return stored;
    return BrowseGameDirectory(prompts, settings);
}

}  // namespace torqlet
