#include "app/change_tracking_win.h"

#include <algorithm>
#include <string>

#include "game/panel_written_text.h"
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

// Whether the panel is known to show what was stored of it just now: then comparing its controls
// with what was stored can be spared, which under Wine costs a call for each of them.
enum class PanelShows { Unknown, AsStored };

void ShowCaption(const AppState& state, PanelShows panel = PanelShows::Unknown) {
    std::string caption = state.title + " - " + ShownDirectory(state.gameDirectory);
    const bool changed =
        panel == PanelShows::AsStored ? state.sessionChanged : HasUnsavedChanges(state);
    if (changed)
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
    state.trackedTexts = SaveTexts(state.session);
    state.savedTexts.Reset(state.trackedTexts);
    state.sessionChanged = false;
    ShowCaption(state, PanelShows::AsStored);
}

// Formatting the three texts takes longer than everything else a switch does, so it is skipped
// when neither read-back changed anything a save writes: then Accept would take nothing and
// the session still differs from the saved texts as it did.
void TrackShownVehicle(AppState& state, bool sessionAsTracked) {
    const HandlingRecord* shown = state.panel.CurrentRecord;
    const std::string shownWritten = PanelWrittenText(shown);
    GameTexts formatted;
    if (!sessionAsTracked)
        formatted = SaveTexts(state.session);
    const GameTexts& before = sessionAsTracked ? state.trackedTexts : formatted;
    StoreShownRecord(state.panel);
    if (sessionAsTracked && PanelWrittenText(shown) == shownWritten) {
        ShowCaption(state, PanelShows::AsStored);
        return;
    }
    GameTexts after = SaveTexts(state.session);
    state.savedTexts.Accept(before, after);
    state.sessionChanged = state.savedTexts.Differs(after);
    state.trackedTexts = std::move(after);
    ShowCaption(state, PanelShows::AsStored);
}

void TrackSessionChange(AppState& state) {
    state.trackedTexts = SaveTexts(state.session);
    state.sessionChanged = state.savedTexts.Differs(state.trackedTexts);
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
    state.trackedTexts = written;
    ShowCaption(state);
}

bool HasUnsavedChanges(const AppState& state) {
    return state.sessionChanged || PanelEdited(state.panel);
}

}  // namespace torqlet
