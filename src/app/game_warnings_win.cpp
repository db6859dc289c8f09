#include "app/game_warnings_win.h"

#include <string>

#include "game/unreadable_lines.h"

namespace torqlet {
namespace {

constexpr const char* kCaption = "Torqlet";

}  // namespace

void ShowStartupWarnings(AppState& state) {
    const bool noFiles = NoGameFilesFound(state.session);
    if (!noFiles && state.unreadableLines.empty())
        return;
    // A modal dialog shows itself only once its queue is empty, and this comes first: the warning
    // must not stand alone on the screen.
    ShowWindow(state.mainWindow(), SW_SHOW);
    UpdateWindow(state.mainWindow());
    if (noFiles) {
        const std::string text = "No game files found in " + state.gameDirectory;
        state.prompts.ShowMessage(state.mainWindow(), text.c_str(), kCaption, MB_ICONWARNING);
    }
    if (!state.unreadableLines.empty()) {
        state.prompts.ShowLongMessage(
            state.mainWindow(), UnreadableLinesReport(state.unreadableLines).c_str(), kCaption);
    }
}

void ShowUnreadableLines(AppState& state) {
    if (state.unreadableLines.empty()) {
        state.prompts.ShowMessage(state.mainWindow(),
                                  "Torqlet can read every line of the game files: a Save removes "
                                  "none.",
                                  kCaption, MB_ICONINFORMATION);
        return;
    }
    state.prompts.ShowLongMessage(state.mainWindow(),
                                  UnreadableLinesReport(state.unreadableLines).c_str(), kCaption);
}

bool ConfirmRemovingUnreadableLines(AppState& state) {
    if (state.unreadableLines.empty())
        return true;
    const std::string question = SaveRemovesLinesQuestion(CountLines(state.unreadableLines));
    return state.prompts.AskYesNo(state.mainWindow(), question.c_str(), kCaption);
}

}  // namespace torqlet
