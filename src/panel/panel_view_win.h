#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/game_session.h"
#include "handling/handling_record.h"
#include "handling/vehicle_index.h"
#include "prompts/prompts_win.h"

namespace torqlet {

// The special-data panel has one label and one edit per special value.
inline constexpr int kSpecialSlotCount = kSpecialValueCount;

// A control whose state the user can change: an edit's text, a box's check, a list's selection.
struct ChangeableControl {
    enum Kind { Edit, Box, List };
    HWND window;
    int id;
    Kind kind;
};

// What the editor panel works on: the main dialog's controls, the session whose records it shows
// and edits, the vehicle it shows and the prompts it answers with. The application owns one;
// tests build their own on a dialog of their making.
struct PanelView {
    PanelView(GameSession& session, Prompts& prompts) : session(session), prompts(prompts) {}
    PanelView(const PanelView&) = delete;
    PanelView& operator=(const PanelView&) = delete;

    GameSession& session;
    Prompts& prompts;
    HWND mainWindow = nullptr;
    HandlingRecord* CurrentRecord = nullptr;  // the vehicle the main dialog shows

    // What the controls showed when StoreShownRecord last ran (PanelEdited), and whether ShowRecord
    // is filling them right now, so that their change notifications are no edit of the user's.
    std::string storedControls;
    bool fillingControls = false;
    // The controls whose states those are, found once for the dialog they belong to: looking
    // them up among the dialog's windows again at every switch costs a round trip to the window
    // system for each.
    mutable std::vector<ChangeableControl> changeableControls;
    mutable HWND changeableControlsOf = nullptr;

    // Filled once by InitEditorPanel, as the editor never adds, removes or renames vehicles or
    // wheel entries, so that a switch looks nothing up by walking lists of the game's size: the
    // first vehicle of each name, the wheel entry of each wheel-type item and the first wheel
    // entry of each model id.
    std::optional<VehicleIndex> vehiclesByName;
    std::vector<const ObjectDef*> wheelsByItem;
    std::unordered_map<std::int32_t, const ObjectDef*> wheelsById;

    // Special-data panel slots 0..17, looked up once by InitEditorPanel.
    HWND specialLabels[kSpecialSlotCount] = {};
    HWND specialEdits[kSpecialSlotCount] = {};
};

}  // namespace torqlet
