#pragma once

#include <windows.h>

#include <string>

#include "app/app_state_win.h"

namespace torqlet {

inline constexpr DWORD kSettingSize = 512;

// Registry value under HKEY_CURRENT_USER\Software\Torqlet.
bool ReadSetting(const char* valueName, BYTE* buffer, DWORD& size);
bool WriteSetting(const char* valueName, const BYTE* data, DWORD size);

// Runs the folder browser; on a choice stores the directory, ending in one "\", in the 512-byte
// buffer and in the PalmportDir setting.
bool BrowseGameDirectory(Prompts& prompts, char (&buffer)[kSettingSize]);

// Start-up: the stored game directory, or the browser's choice. Without one: "Can't run without
// Palmport directory", the main dialog ends with result 1, and false; no file is touched.
// The caller then makes the backups and reads the files (LoadGameData).
bool PrepareGameDirectory(AppState& state, std::string& gameDir);

}  // namespace torqlet
