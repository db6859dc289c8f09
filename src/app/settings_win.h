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
};

// The PalmportDir value under HKEY_CURRENT_USER\Software\Torqlet: REG_BINARY, the directory
// zero-padded to kSettingSize bytes.
class RegistrySettings final : public Settings {
  public:
    // None when there is no key or value, a value larger than kSettingSize, or one with no zero
    // byte within its own length (not written by us).
    std::optional<std::string> ReadGameDirectory() override;
    bool WriteGameDirectory(const std::string& directory) override;
};

}  // namespace torqlet
