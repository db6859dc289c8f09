#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/settings_win.h"
#include "base/findings.h"
#include "game/game_session.h"
#include "game/unsaved_changes.h"
#include "panel/panel_view_win.h"
#include "prompts/prompts_win.h"
#include "resources/interface_texts_win.h"

namespace torqlet {

// The process-wide state of the editor: one instance in the program; tests build their own.
// Each dialog is given only its part of it.
struct AppState {
    AppState(HINSTANCE instance, Prompts& prompts, Settings& settings)
        : instance(instance), prompts(prompts), settings(settings) {}
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    HWND mainWindow() const { return panel.mainWindow; }

    HINSTANCE instance;
    Prompts& prompts;
    Settings& settings;
    GameSession session;                // lists, kept paths
    PanelView panel{session, prompts};  // the main window, the shown vehicle, the slot handles

    std::string gameDirectory;              // as the setting holds it
    Language language = Language::Russian;  // of the menu and the dialogs' captions
    std::string title;                      // the main dialog's own caption, "Torqlet 1.4"

    // The lines of the three files that the next save removes (LinesSaveRemoves).
    std::vector<Finding> unreadableLines;

    // What the files hold as far as the editor knows, and whether the session would save
    // anything else as of the last look (TrackSessionChange).
    SavedTexts savedTexts;
    bool sessionChanged = false;
    // The texts a save would have written at that last look, kept so that a look after which
    // nothing a save writes changed need not format them again.
    GameTexts trackedTexts;

    // The colour chooser's custom colours, kept for the whole run.
    COLORREF CustomColours[16] = {};
};

}  // namespace torqlet
