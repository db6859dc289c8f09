#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/game_session.h"
#include "gui/fake_prompts.h"
#include "panel/panel_view_win.h"

namespace torqlet::testing {

// The four files a panel test starts from.
struct PanelFiles {
    std::string handling;
    std::string backup;
    std::string definitions;
    std::string colours;
};

// A handling vehicle line: the fixed values of kFixtureLine with these in place.
std::string HandlingLine(std::string_view identifier, std::string_view mass,
                         std::string_view flags = "0", int frontLights = 1, int rearLights = 2);

// The fixture game: cars, a bike, a boat, a plane, a vehicle with both bike and boat data,
// duplicates, a car without a definition, one with an unknown class and wheel, one that the
// backup does not have.
PanelFiles FixtureFiles();

// Creates the real main dialog (template 101), with a passive procedure, and a panel view on it of
// a session loaded from texts; runs InitEditorPanel on the view, as start-up does.
class PanelTest : public ::testing::Test {
  protected:
    void Open(const PanelFiles& files = FixtureFiles());
    void TearDown() override;

    std::string Text(int id) const;
    void Type(int id, const char* text) const;
    int Selection(int id) const;
    void Select(int id, int item) const;
    int ItemCount(int id) const;
    std::string ItemText(int id, int item) const;
    bool Checked(int id) const;
    void Tick(int id, bool ticked) const;
    bool Enabled(int id) const;
    bool ColoursCommandEnabled() const;

    // Picks the car list item with exactly this text (the `occurrence`-th of equal ones) and
    // runs SelectVehicle, as the list's selection-changed command does.
    void Choose(std::string_view name, int occurrence = 0);

    // The first vehicle of that name in CurrentSet / BackupSet.
    HandlingRecord& Current(const char* identifier);
    HandlingRecord& Backup(const char* identifier);

    GameSession session;
    FakePrompts prompts;
    PanelView view{session, prompts};
    HWND dialog = nullptr;
};

}  // namespace torqlet::testing
