/*
 * Puts up the editor's warnings and questions about the game files through the state's Prompts,
 * all owned by the main window and captioned "Torqlet". ShowStartupWarnings and
 * ShowUnreadableLines only report. AskWhichChangedFilesToKeep and ConfirmRemovingUnreadableLines
 * ask before a save and return what the caller should do. None of them changes
 * state.unreadableLines or the session.
 */
#include "app/game_warnings_win.h"

#include <string>
#include <vector>

#include "game/unreadable_lines.h"

namespace torqlet {
namespace {

constexpr const char* kCaption = "Torqlet";

}  // namespace

void ShowStartupWarnings(AppState& state) {
    const bool noFiles = NoGameFilesFound(state.session);
    const std::vector<std::string>& backupFailures = state.session.backupFailures;
    // With nothing to report, the main window is not forced visible here, and the dialog shows
    // itself in its own time.
    if (!noFiles && state.unreadableLines.empty() && backupFailures.empty())
        return;
    // A modal dialog shows itself only once its queue is empty, and this comes first: the warning
    // must not stand alone on the screen.
    ShowWindow(state.mainWindow(), SW_SHOW);
    UpdateWindow(state.mainWindow());
    // Each failure gets its own line: two failures give "A\nB\n\nTorqlet tries again at the next
    // start." The three warnings come as separate messages in this order.
    if (!backupFailures.empty()) {
        std::string text;
        for (const std::string& failure : backupFailures) {
            text += failure + "\n";
        }
        text += "\nTorqlet tries again at the next start.";
        state.prompts.ShowMessage(state.mainWindow(), text.c_str(), kCaption, MB_ICONWARNING);
    }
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

DataFileFlags AskWhichChangedFilesToKeep(AppState& state) {
    const GameSession& session = state.session;
    const DataFileFlags changed = FilesChangedOnDisk(session);
    // Asks only about files that changed. A Yes (overwrite) returns false, so kept holds only the
    // files whose question was answered No.
    const auto keep = [&](bool fileChanged, const std::string& path) {
        if (!fileChanged)
            return false;
        const std::string question =
            path + " was changed by another program since Torqlet read it. Overwrite it?";
        return !state.prompts.AskYesNo(state.mainWindow(), question.c_str(), kCaption);
    };
    // The questions come in the save's order: handling, definitions, colours.
    DataFileFlags kept;
    kept.handling = keep(changed.handling, session.paths.HandlingFile);
    kept.definitions = keep(changed.definitions, session.paths.DefinitionFile);
    kept.colours = keep(changed.colours, session.paths.ColourFile);
    return kept;
}

bool ConfirmRemovingUnreadableLines(AppState& state) {
    // When nothing would be removed, the save goes on without asking.
    if (state.unreadableLines.empty())
        return true;
    const std::string question = SaveRemovesLinesQuestion(CountLines(state.unreadableLines));
    return state.prompts.AskYesNo(state.mainWindow(), question.c_str(), kCaption);
}

}  // namespace torqlet
