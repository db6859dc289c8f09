#include "app/main_dialog_win.h"

#include <new>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/accelerators_win.h"
#include "app/change_tracking_win.h"
#include "app/game_directory_win.h"
#include "app/game_warnings_win.h"
#include "colours/colours_dialog_win.h"
#include "game/panel_written_text.h"
#include "game/unreadable_lines.h"
#include "panel/editor_panel_win.h"
#include "panel/special_data_panel_win.h"
#include "resources/resource_ids.h"

namespace torqlet {
namespace {

// Result of a main dialog that ran out of memory; it ends before any file is written.
constexpr INT_PTR kOutOfMemoryResult = 2;

// Posted at the end of the initialisation: the start-up warnings come once the dialog is shown.
constexpr UINT kShowStartupWarnings = WM_APP + 1;

AppState* StateOf(HWND window) {
    return reinterpret_cast<AppState*>(GetWindowLongPtrW(window, DWLP_USER));
}

void ShowError(AppState& state, const std::string& text) {
    state.prompts.ShowMessage(state.mainWindow(), text.c_str(), "Error", MB_ICONINFORMATION);
}

// The menu and the captions in the state's language. The nine boat-worded labels follow the
// shown vehicle, as ShowRecord sets them.
void ShowLanguage(AppState& state) {
    ApplyDialogTexts(state.mainWindow(), MainDialogTexts(state.language));
    ApplyMenuTexts(state.mainWindow(), state.language);
    RelabelBoatFields(state.panel);
}

// The stored language, or the templates' Russian when none is stored.
Language StoredLanguage(Settings& settings) {
    const std::optional<std::string> code = settings.ReadLanguage();
    return code ? LanguageFromCode(*code).value_or(Language::Russian) : Language::Russian;
}

// A choice that cannot be stored is not reported: it holds for this run.
void OnChooseLanguage(AppState& state, Language language) {
    state.language = language;
    state.settings.WriteLanguage(LanguageCode(language));
    ShowLanguage(state);
}

void ShowIcon(HWND window, HINSTANCE instance) {
    for (const auto& [which, width, height] : {std::tuple{ICON_BIG, SM_CXICON, SM_CYICON},
                                               std::tuple{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
        HANDLE icon = LoadImageW(instance, MAKEINTRESOURCEW(IDI_TORQLET), IMAGE_ICON,
                                 GetSystemMetrics(width), GetSystemMetrics(height), LR_SHARED);
        if (icon)
            SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
}

// Start-up: game directory and backups, the three files, then the controls. Without a game
// directory the dialog ends with result 1 and no file is touched.
void OnInitDialog(HWND window, AppState& state) {
    state.panel.mainWindow = window;
    ShowIcon(window, state.instance);
    StartAccelerators(window, state.instance);
    state.language = StoredLanguage(state.settings);
    ShowLanguage(state);
    const std::optional<std::string> gameDir = PrepareGameDirectory(state.settings, state.prompts);
    if (!gameDir) {
        ShowError(state, "Can't run without Palmport directory");
        EndDialog(window, 1);
        return;
    }
    state.gameDirectory = *gameDir;
    FindingList findings(LinesTold::RemovedOnly);  // the editor tells only of lines a save removes
    LoadGameData(state.session, *gameDir, &findings);
    state.unreadableLines = LinesSaveRemoves(findings.findings, state.session.paths);
    InitEditorPanel(state.panel);
    StartTrackingChanges(state);
    PostMessageW(window, kShowStartupWarnings, 0, 0);
}

// The new directory is only stored; the loaded data and kept paths stay until the next start.
void OnSetGameDirectory(AppState& state) {
    if (!BrowseGameDirectory(state.prompts, state.settings))
        return;
    state.prompts.ShowMessage(state.mainWindow(), "Restart Torqlet for new setting to take effect",
                              "Info", 0);
}

// The three files are written together or, when one cannot be written, not at all; every failure
// gets its own message. A save that would remove lines Torqlet cannot read asks first, and so
// does overwriting a file another program changed. True when all three were written.
bool OnSave(AppState& state) {
    StoreShownRecord(state.panel);
    if (!ConfirmRemovingUnreadableLines(state)) {
        TrackSessionChange(state);
        return false;
    }
    const DataFileFlags keep = AskWhichChangedFilesToKeep(state);
    const std::vector<std::string> failures = SaveGameData(state.session, keep);
    for (const std::string& failure : failures) {
        ShowError(state, failure);
    }
    TrackSave(state);
    return failures.empty();
}

// With unsaved changes the user chooses: save and close (only if the save succeeds), close without
// saving, or stay.
void OnClose(AppState& state) {
    StoreShownRecord(state.panel);
    TrackSessionChange(state);
    if (HasUnsavedChanges(state)) {
        const int answer = state.prompts.AskYesNoCancel(
            state.mainWindow(), "Save changes to the game files?", "Torqlet");
        if (answer == IDCANCEL || (answer == IDYES && !OnSave(state)))
            return;
    }
    EndDialog(state.mainWindow(), 0);
}

// Ticking IS_BOAT stores the panel and shows it again, so the boat wording follows at once.
void OnBoatFlagClicked(AppState& state) {
    ReadBackRecord(state.panel);
    ShowRecord(state.panel);
    StoreShownRecord(state.panel);
    TrackSessionChange(state);
}

// Reading back the vehicle shown before is the one change to the session here.
void OnSelectVehicle(AppState& state) {
    const HandlingRecord* left = state.panel.CurrentRecord;
    const std::string leftWritten = PanelWrittenText(left);
    SelectVehicle(state.panel);
    TrackShownVehicle(state, PanelWrittenText(left) == leftWritten);
}

void OnRevert(AppState& state) {
    if (RevertRecord(state.panel))
        StoreShownRecord(state.panel);
    TrackSessionChange(state);
}

// The colours dialog opens on the shown vehicle's colours; the custom colours last the whole run.
void OnColours(AppState& state) {
    const HandlingRecord* shown = state.panel.CurrentRecord;
    const ColoursDialogInput input = {
        state.session.colours, state.session.definitions, shown ? shown->pVehicleDef : nullptr,
        state.prompts,         state.CustomColours,       state.language};
    RunColoursDialog(state.instance, state.mainWindow(), input);
    TrackSessionChange(state);
}

// Every other id, the dialog manager's IDOK and IDCANCEL (Enter, Escape) included, does nothing
// but tell the caption when a control of the panel changed.
void OnCommand(AppState& state, int id, int notification) {
    switch (id) {
        case IDC_CAR_LIST:
            if (notification == CBN_SELCHANGE)
                OnSelectVehicle(state);
            break;
        case IDC_FLAG_IS_BOAT:
            OnBoatFlagClicked(state);
            break;
        case IDM_EXIT:
            PostMessageW(state.mainWindow(), WM_CLOSE, 0, 0);
            break;
        case IDM_SET_GAME_DIRECTORY:
            OnSetGameDirectory(state);
            break;
        case IDM_SAVE:
            OnSave(state);
            break;
        case IDM_COLOURS:
            OnColours(state);
            break;
        case IDM_REVERT:
            OnRevert(state);
            break;
        case IDM_UNREADABLE_LINES:
            ShowUnreadableLines(state);
            break;
        case IDM_LANGUAGE_ENGLISH:
            OnChooseLanguage(state, Language::English);
            break;
        case IDM_LANGUAGE_RUSSIAN:
            OnChooseLanguage(state, Language::Russian);
            break;
        default:
            if (notification == EN_CHANGE || notification == BN_CLICKED ||
                notification == CBN_SELCHANGE) {
                TrackPanelEdit(state);
            }
            break;
    }
}

void Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        OnInitDialog(window, *reinterpret_cast<AppState*>(lParam));
        return;
    }
    AppState* state = StateOf(window);
    if (!state)
        return;  // messages that come before the initialisation
    switch (message) {
        case WM_COMMAND:
            OnCommand(*state, LOWORD(wParam), HIWORD(wParam));
            break;
        case WM_CLOSE:
            OnClose(*state);
            break;
        case kShowStartupWarnings:
            ShowStartupWarnings(*state);
            break;
        case WM_DESTROY:
            StopAccelerators(window);
            break;
        default:
            break;
    }
}

}  // namespace

// Returns FALSE for every message: after the initialisation this keeps the focus that the panel
// gave the car list.
INT_PTR CALLBACK MainDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        Route(window, message, wParam, lParam);
    } catch (const std::bad_alloc&) {
        // No exception may cross the dialog manager; the program ends before writing anything.
        EndDialog(window, kOutOfMemoryResult);
    }
    return FALSE;
}

INT_PTR RunMainDialog(AppState& state) {
    return DialogBoxParamW(state.instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, MainDialogProc,
                           reinterpret_cast<LPARAM>(&state));
}

}  // namespace torqlet
