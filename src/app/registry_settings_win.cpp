/*
 * Keeps the editor's settings in a per-user registry key. Each accessor opens the key, reads or
 * writes one value and closes it again, so no handle lives between calls. The game directory is
 * stored as a fixed-size, zero-padded binary value and the language as a string. Reads give none,
 * not an error, when a value is missing, too large or of the wrong shape.
 */
#include <windows.h>

#include <cstring>

#include "app/settings_win.h"

namespace torqlet {
namespace {

constexpr const char* kSettingsKey = "Software\\Torqlet";
constexpr const char* kGameDirValue = "PalmportDir";
constexpr const char* kLanguageValue = "Language";

// A value of kSettingsKey, with its type when asked for.
bool ReadSetting(const char* valueName, BYTE* buffer, DWORD& size, DWORD* type = nullptr) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    // size goes in as the buffer's capacity and comes back as the bytes stored. A value larger
    // than the buffer fails the query, so the caller gets false.
    const LSTATUS status = RegQueryValueExA(key, valueName, nullptr, type, buffer, &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool WriteSetting(const char* valueName, DWORD type, const BYTE* data, DWORD size) {
    HKEY key = nullptr;
    // Creates the key when it is missing, so a first write needs no earlier setup.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const LSTATUS status = RegSetValueExA(key, valueName, 0, type, data, size);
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
    // The string ends at the first zero byte, which the check above found within the value's own
    // bytes.
    return std::string(buffer);
}

bool RegistrySettings::WriteGameDirectory(const std::string& directory) {
    // At least one byte must stay zero so that ReadGameDirectory finds an end: 511 characters fit,
    // 512 do not.
    if (directory.size() >= kSettingSize)
        return false;
    char buffer[kSettingSize] = {};
    std::memcpy(buffer, directory.data(), directory.size());
    // All kSettingSize bytes are written: an 8-character path goes out as those 8 bytes and 504
    // zeros.
    return WriteSetting(kGameDirValue, REG_BINARY, reinterpret_cast<const BYTE*>(buffer),
                        kSettingSize);
}

std::optional<std::string> RegistrySettings::ReadLanguage() {
    char buffer[16] = {};
    DWORD size = sizeof buffer - 1;  // a value that fills it still ends in a zero
    DWORD type = REG_NONE;
    if (!ReadSetting(kLanguageValue, reinterpret_cast<BYTE*>(buffer), size, &type) ||
        type != REG_SZ) {
        return std::nullopt;
    }
    return std::string(buffer);
}

bool RegistrySettings::WriteLanguage(const std::string& code) {
    // The +1 takes c_str's terminating zero into the stored REG_SZ, so "en" is stored as 3 bytes.
    return WriteSetting(kLanguageValue, REG_SZ, reinterpret_cast<const BYTE*>(code.c_str()),
                        static_cast<DWORD>(code.size() + 1));
}

}  // namespace torqlet
