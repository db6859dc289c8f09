#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace torqlet {

// The stored game directory takes a buffer of this many bytes, its terminating zero included.
inline constexpr std::size_t kSettingSize = 512;

// What the editor keeps between runs. The program stores it in the registry; tests keep it in
// memory.
class Settings {
  public:
    virtual ~Settings() = default;

    // The stored game directory, or none when nothing usable is stored.
    virtual std::optional<std::string> ReadGameDirectory() = 0;

    // Stores the game directory, which must be shorter than kSettingSize; false if it could not be
    // stored.
    virtual bool WriteGameDirectory(const std::string& directory) = 0;

    // The stored language code of the interface ("en", "ru"), or none when nothing is stored.
    virtual std::optional<std::string> ReadLanguage() = 0;
    virtual bool WriteLanguage(const std::string& code) = 0;
};

// Values under HKEY_CURRENT_USER\Software\Torqlet. PalmportDir: REG_BINARY, the directory
// zero-padded to kSettingSize bytes. Language: REG_SZ, "en" or "ru".
class RegistrySettings final : public Settings {
  public:
    // None when there is no key or value, a value larger than kSettingSize, or one with no zero
    // byte within its own length (not written by us).
    std::optional<std::string> ReadGameDirectory() override;
    bool WriteGameDirectory(const std::string& directory) override;
    // None unless the value is a REG_SZ of at most a few characters.
    std::optional<std::string> ReadLanguage() override;
    bool WriteLanguage(const std::string& code) override;
};

}  // namespace torqlet
