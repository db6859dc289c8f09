#pragma once

#include <windows.h>

#include "game/game_session.h"
#include "prompts/prompts_win.h"

namespace torqlet {

inline constexpr int kSpecialSlotCount = 18;

// The process-wide state of the editor: one instance in the program; tests build their own.
struct AppState {
    GameSession session;                      // lists, kept paths
    HandlingRecord* CurrentRecord = nullptr;  // the vehicle the main dialog shows
    HINSTANCE instance = nullptr;
    HWND mainWindow = nullptr;
    Prompts* prompts = nullptr;

    // Special-data panel slots 0..17, looked up once by InitEditorPanel.
    HWND specialLabels[kSpecialSlotCount] = {};
    HWND specialEdits[kSpecialSlotCount] = {};

    // The colour chooser's custom colours, kept for the whole run.
    COLORREF CustomColours[16] = {};
};

}  // namespace torqlet
