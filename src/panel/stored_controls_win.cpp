// StoreShownRecord and PanelEdited: whether the user changed a control since the shown vehicle was
// last stored.
#include <string>
#include <vector>

#include "panel/control_text_win.h"
#include "panel/editor_panel_win.h"
#include "resources/resource_ids.h"

namespace torqlet {
namespace {

bool HasClass(HWND window, const char* name) {
    char found[32] = {};
    GetClassNameA(window, found, sizeof found);
    return lstrcmpiA(found, name) == 0;
}

// Every control that the user can change, the car list aside; the labels change with the
// vehicle, not with the user, and are left out.
BOOL CALLBACK AddChangeableControl(HWND control, LPARAM parameter) {
    auto& controls = *reinterpret_cast<std::vector<ChangeableControl>*>(parameter);
    const int id = GetDlgCtrlID(control);
    if (id == IDC_CAR_LIST)
        return TRUE;
    if (HasClass(control, "Edit")) {
        controls.push_back({control, id, ChangeableControl::Edit});
    } else if (HasClass(control, "Button")) {
        controls.push_back({control, id, ChangeableControl::Box});
    } else if (HasClass(control, "ComboBox")) {
        controls.push_back({control, id, ChangeableControl::List});
    }
    return TRUE;
}

const std::vector<ChangeableControl>& ChangeableControls(const PanelView& view) {
    if (view.changeableControlsOf != view.mainWindow) {
        view.changeableControls.clear();
        EnumChildWindows(view.mainWindow, AddChangeableControl,
                         reinterpret_cast<LPARAM>(&view.changeableControls));
        view.changeableControlsOf = view.mainWindow;
    }
    return view.changeableControls;
}

// One line per changeable control with its state.
std::string ControlStates(const PanelView& view) {
    std::string states;
    for (const ChangeableControl& control : ChangeableControls(view)) {
        states += std::to_string(control.id);
        states += '=';
        switch (control.kind) {
            case ChangeableControl::Edit:
                states += WholeText(control.window);
                break;
            case ChangeableControl::Box:
                states += std::to_string(SendMessageA(control.window, BM_GETCHECK, 0, 0));
                break;
            case ChangeableControl::List:
                states += std::to_string(SendMessageA(control.window, CB_GETCURSEL, 0, 0));
                break;
        }
        states += '\n';
    }
    return states;
}

}  // namespace

void StoreShownRecord(PanelView& view) {
    ReadBackRecord(view);
    view.storedControls = ControlStates(view);
}

bool PanelEdited(const PanelView& view) {
    // Without a vehicle the controls belong to none: what they show is never stored.
    return view.CurrentRecord && ControlStates(view) != view.storedControls;
}

}  // namespace torqlet
