#include "app/game_directory_win.h"

#include <cstring>

#include "game/game_paths.h"

namespace torqlet {
namespace {

constexpr const char* kSettingsKey = "Software\\Torqlet";
constexpr const char* kGameDirValue = "PalmportDir";

// The stored directory, or false when there is none usable: no key or value, a value larger than
// the buffer, or one with no terminating zero in the buffer (not written by us).
bool ReadStoredGameDirectory(char (&buffer)[kSettingSize]) {
    DWORD size = kSettingSize;
    if (!ReadSetting(kGameDirValue, reinterpret_cast<BYTE*>(buffer), size))
        return false;
    return std::memchr(buffer, '\0', kSettingSize) != nullptr;
}

}  // namespace

bool ReadSetting(const char* valueName, BYTE* buffer, DWORD& size) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    const LSTATUS status = RegQueryValueExA(key, valueName, nullptr, nullptr, buffer, &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool WriteSetting(const char* valueName, const BYTE* data, DWORD size) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const LSTATUS status = RegSetValueExA(key, valueName, 0, REG_BINARY, data, size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool BrowseGameDirectory(Prompts& prompts, char (&buffer)[kSettingSize]) {
    std::string chosen;
    if (!prompts.BrowseForFolder(chosen))
        return false;
    // The browser gives the path in the system's code page; characters it cannot hold come back
    // as "?", and such a path names no folder. Storing it would break every later start.
    const DWORD attributes = GetFileAttributesA(chosen.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    const std::string directory = JoinPath({chosen, "\\"});
    // The browser's paths fit easily; a longer one could not be stored, so it counts as no choice.
    if (directory.size() >= kSettingSize)
        return false;
    std::memcpy(buffer, directory.c_str(), directory.size() + 1);
    // A setting that cannot be stored is not reported: the choice still holds for this run.
    WriteSetting(kGameDirValue, reinterpret_cast<const BYTE*>(buffer), kSettingSize);
    return true;
}

bool PrepareGameDirectory(AppState& state, std::string& gameDir) {
    char buffer[kSettingSize] = {};
    if (!ReadStoredGameDirectory(buffer) && !BrowseGameDirectory(*state.prompts, buffer)) {
        state.prompts->ShowMessage(state.mainWindow, "Can't run without Palmport directory",
                                   "Error", MB_ICONINFORMATION);
        EndDialog(state.mainWindow, 1);
        return false;
    }
    gameDir = buffer;
    return true;
}

}  // namespace torqlet
