#pragma once

#include <optional>
#include <string>

#include "app/settings_win.h"
#include "prompts/prompts_win.h"

namespace torqlet {

// Runs the folder browser; on a choice stores the directory, ending in one "\", in the settings
// and returns it. A setting that cannot be stored is not reported: the choice still holds.
std::optional<std::string> BrowseGameDirectory(Prompts& prompts, Settings& settings);

// Start-up: the stored game directory, or else the browser's choice; none when there is neither.
// The caller then makes the backups and reads the files (LoadGameData).
std::optional<std::string> PrepareGameDirectory(Settings& settings, Prompts& prompts);

}  // namespace torqlet
