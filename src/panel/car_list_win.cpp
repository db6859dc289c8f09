// The car list: filling the panel at start-up, switching vehicles, and revert.
#include <algorithm>
#include <iterator>
#include <string>

#include "panel/control_map_win.h"
#include "panel/control_text_win.h"
#include "panel/definition_fields_win.h"
#include "panel/editor_panel_win.h"
#include "panel/special_data_panel_win.h"
#include "resources/resource_ids.h"

namespace torqlet {
namespace {

constexpr const char* kRevertCaption = "Can't revert";

void LookUpSpecialSlots(AppState& state) {
    for (int slot = 0; slot < kSpecialSlotCount; ++slot) {
        state.specialLabels[slot] = GetDlgItem(state.mainWindow, SpecialLabelId(slot));
        state.specialEdits[slot] = GetDlgItem(state.mainWindow, SpecialEditId(slot));
    }
}

// The list sorts its items; the record whose name lands at the top is shown first. Of several
// records with that name the first is the one that can be shown.
void FillCarList(AppState& state) {
    ClearCombo(state.mainWindow, IDC_CAR_LIST);
    const VehicleList& vehicles = state.session.CurrentSet.HandlingList;
    for (HandlingRecord& record : vehicles) {
        if (AddComboItem(state.mainWindow, IDC_CAR_LIST, record.Identifier) == 0) {
            state.CurrentRecord = FindHandlingRecord(vehicles, record.Identifier);
        }
    }
}

void FillFixedCombos(AppState& state) {
    HWND dialog = state.mainWindow;
    for (const CodeCombo& combo : CodeCombos()) {
        ClearCombo(dialog, combo.controlId);
        for (const char* item : FieldWords(combo.column->kind)) {
            AddComboItem(dialog, combo.controlId, item);
        }
    }
    for (const IndexCombo& combo : LightCombos()) {
        ClearCombo(dialog, combo.controlId);
        for (const char* item : FieldWords(combo.column->kind)) {
            AddComboItem(dialog, combo.controlId, item);
        }
    }
}

void FillClasses(AppState& state) {
    ClearCombo(state.mainWindow, IDC_CLASS);
    for (const char* name : ClassNames) {
        AddComboItem(state.mainWindow, IDC_CLASS, name);
    }
}

std::string SelectedCarName(HWND dialog) {
    const int item = SelectedComboItem(dialog, IDC_CAR_LIST);
    if (item < 0)
        return {};
    const LRESULT length = SendDlgItemMessageA(dialog, IDC_CAR_LIST, CB_GETLBTEXTLEN, item, 0);
    if (length == CB_ERR)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendDlgItemMessageA(dialog, IDC_CAR_LIST, CB_GETLBTEXT, item,
                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

void CopySpecialValues(SpecialData* target, const SpecialData* source) {
    if (!target || !source)
        return;  // a kind only one of the two records has is left alone
    std::copy(std::begin(source->Values), std::end(source->Values), std::begin(target->Values));
}

void SayCantRevert(AppState& state, const char* text) {
    if (state.prompts) {
        state.prompts->ShowMessage(state.mainWindow, text, kRevertCaption, MB_ICONINFORMATION);
    }
}

}  // namespace

void InitEditorPanel(AppState& state) {
    LookUpSpecialSlots(state);
    FillCarList(state);
    FillFixedCombos(state);
    SelectComboItem(state.mainWindow, IDC_CAR_LIST, 0);
    FillClasses(state);
    FillWheelTypes(state);
    ShowRecord(state);
    SetFocus(GetDlgItem(state.mainWindow, IDC_CAR_LIST));
}

void SelectVehicle(AppState& state) {
    ReadBackRecord(state);
    const std::string name = SelectedCarName(state.mainWindow);
    HandlingRecord* chosen =
        FindHandlingRecord(state.session.CurrentSet.HandlingList, name.c_str());
    if (!chosen)
        return;
    state.CurrentRecord = chosen;
    ShowRecord(state);
}

void RevertRecord(AppState& state) {
    HandlingRecord* current = state.CurrentRecord;
    if (!current) {
        SayCantRevert(state, "Select a car first");
        return;
    }
    const HandlingRecord* backup =
        FindHandlingRecord(state.session.BackupSet.HandlingList, current->Identifier);
    if (!backup) {
        SayCantRevert(state, "Can't find current car in original car list");
        return;
    }
    CopyHandlingValues(*current, *backup);
    CopySpecialValues(current->pBikeData, backup->pBikeData);
    CopySpecialValues(current->pBoatData, backup->pBoatData);
    CopySpecialValues(current->pFlyingData, backup->pFlyingData);
    ShowRecord(state);
}

}  // namespace torqlet
