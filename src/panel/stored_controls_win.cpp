// StoreShownRecord and PanelEdited: whether the user changed a control since the shown vehicle was
// last stored.
#include <string>

#include "panel/editor_panel_win.h"
#include "resources/resource_ids.h"

namespace torqlet {
namespace {

bool HasClass(HWND window, const char* name) {
    char found[32] = {};
    GetClassNameA(window, found, sizeof found);
    return lstrcmpiA(found, name) == 0;
}

std::string TextOf(HWND window) {
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    const int length = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

// One line per control that the user can change: an edit's text, a box's state, a list's
// selection. The labels change with the vehicle, not with the user, and are left out.
BOOL CALLBACK AddControlState(HWND control, LPARAM parameter) {
    auto& states = *reinterpret_cast<std::string*>(parameter);
    const int id = GetDlgCtrlID(control);
    if (id == IDC_CAR_LIST)
        return TRUE;
    std::string state;
    if (HasClass(control, "Edit")) {
        state = TextOf(control);
    } else if (HasClass(control, "Button")) {
        state = std::to_string(SendMessageA(control, BM_GETCHECK, 0, 0));
    } else if (HasClass(control, "ComboBox")) {
        state = std::to_string(SendMessageA(control, CB_GETCURSEL, 0, 0));
    } else {
        return TRUE;
    }
    states += std::to_string(id) + '=' + state + '\n';
    return TRUE;
}

std::string ControlStates(HWND dialog) {
    std::string states;
    EnumChildWindows(dialog, AddControlState, reinterpret_cast<LPARAM>(&states));
    return states;
}

}  // namespace

void StoreShownRecord(PanelView& view) {
    ReadBackRecord(view);
    view.storedControls = ControlStates(view.mainWindow);
}

bool PanelEdited(const PanelView& view) {
    // Without a vehicle the controls belong to none: what they show is never stored.
    return view.CurrentRecord && ControlStates(view.mainWindow) != view.storedControls;
}

}  // namespace torqlet
