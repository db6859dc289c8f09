#include "app/change_tracking_win.h"

#include <algorithm>
#include <string>

#include "panel/editor_panel_win.h"

namespace torqlet {
namespace {

// The directory without its last separator, unless that is all a drive's root has.
std::string ShownDirectory(std::string directory) {
    if (directory.size() > 1 && (directory.back() == '\\' || directory.back() == '/') &&
        directory[directory.size() - 2] != ':') {
        directory.pop_back();
    }
    return directory;
}

void ShowCaption(const AppState& state) {
    std::string caption = state.title + " - " + ShownDirectory(state.gameDirectory);
    if (HasUnsavedChanges(state))
        caption += " *";
    char shown[1024] = {};
    GetWindowTextA(state.mainWindow(), shown, sizeof shown);
    if (caption != shown)
        SetWindowTextA(state.mainWindow(), caption.c_str());
}

}  // namespace

void StartTrackingChanges(AppState& state) {
    char title[64] = {};
    GetWindowTextA(state.mainWindow(), title, sizeof title);
    state.title = title;
    StoreShownRecord(state.panel);
    state.savedTexts.Reset(SaveTexts(state.session));
    state.sessionChanged = false;
    ShowCaption(state);
}

void TrackShownVehicle(AppState& state) {
    const GameTexts before = SaveTexts(state.session);
    StoreShownRecord(state.panel);
    const GameTexts after = SaveTexts(state.session);
    state.savedTexts.Accept(before, after);
    state.sessionChanged = state.savedTexts.Differs(after);
    ShowCaption(state);
}

void TrackSessionChange(AppState& state) {
    state.sessionChanged = state.savedTexts.Differs(SaveTexts(state.session));
    ShowCaption(state);
}

void TrackPanelEdit(AppState& state) {
    if (!state.panel.fillingControls)
        ShowCaption(state);
}

void TrackSave(AppState& state) {
    const GameTexts written = SaveTexts(state.session);
    const KeptPaths& paths = state.session.paths;
    const FilesHolding saved = FilesHoldingTexts(paths, written);
    state.savedTexts.Saved(written, saved);
    std::erase_if(state.unreadableLines, [&](const Finding& finding) {
        return (saved.handling && finding.file == paths.HandlingFile) ||
               (saved.definitions && finding.file == paths.DefinitionFile) ||
               (saved.colours && finding.file == paths.ColourFile);
    });
    state.sessionChanged = state.savedTexts.Differs(written);
    ShowCaption(state);
}

bool HasUnsavedChanges(const AppState& state) {
    return state.sessionChanged || PanelEdited(state.panel);
}

}  // namespace torqlet
