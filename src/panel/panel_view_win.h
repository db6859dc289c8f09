#pragma once

#include <windows.h>

#include <string>

#include "game/game_session.h"
#include "handling/handling_record.h"
#include "prompts/prompts_win.h"

namespace torqlet {

// The special-data panel has one label and one edit per special value.
inline constexpr int kSpecialSlotCount = kSpecialValueCount;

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

    // Special-data panel slots 0..17, looked up once by InitEditorPanel.
    HWND specialLabels[kSpecialSlotCount] = {};
    HWND specialEdits[kSpecialSlotCount] = {};
};

}  // namespace torqlet
