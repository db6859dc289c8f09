#include <windows.h>

#include <cstring>

#include "app/settings_win.h"

namespace torqlet {
namespace {

constexpr const char* kSettingsKey = "Software\\Torqlet";
constexpr const char* kGameDirValue = "PalmportDir";

// A value of kSettingsKey; the stored type is not checked.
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

}  // namespace

std::optional<std::string> RegistrySettings::ReadGameDirectory() {
    char buffer[kSettingSize] = {};
    DWORD size = kSettingSize;
    if (!ReadSetting(kGameDirValue, reinterpret_cast<BYTE*>(buffer), size))
        return std::nullopt;
    // Only the bytes the value holds count: the zeros of the buffer beyond them are not its own.
    if (!std::memchr(buffer, '\0', size))
        return std::nullopt;
    return std::string(buffer);
}

bool RegistrySettings::WriteGameDirectory(const std::string& directory) {
    if (directory.size() >= kSettingSize)
        return false;
    char buffer[kSettingSize] = {};
    std::memcpy(buffer, directory.data(), directory.size());
    return WriteSetting(kGameDirValue, reinterpret_cast<const BYTE*>(buffer), kSettingSize);
}

}  // namespace torqlet
