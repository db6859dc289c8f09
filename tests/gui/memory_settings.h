#pragma once

#include <optional>
#include <string>

#include "app/settings_win.h"

namespace torqlet::testing {

// Settings kept in memory, so that the dialogs' tests leave the registry alone.
class MemorySettings : public Settings {
  public:
    std::optional<std::string> ReadGameDirectory() override { return gameDirectory; }

    bool WriteGameDirectory(const std::string& directory) override {
        if (directory.size() >= kSettingSize)
            return false;
        gameDirectory = directory;
        return true;
    }

    std::optional<std::string> ReadLanguage() override { return language; }

    bool WriteLanguage(const std::string& code) override {
        language = code;
        return true;
    }

    std::optional<std::string> gameDirectory;  // none: nothing stored
    std::optional<std::string> language;
};

}  // namespace torqlet::testing
