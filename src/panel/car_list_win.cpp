// The car list: filling the panel at start-up, switching vehicles, and revert.
#include <algorithm>
#include <iterator>
#include <string>

#include "handling/vehicle_index.h"
#include "panel/combo_filling_win.h"
#include "panel/control_map_win.h"
#include "panel/control_text_win.h"
#include "panel/definition_fields_win.h"
#include "panel/editor_panel_win.h"
#include "panel/special_data_panel_win.h"
#include "resources/resource_ids.h"

namespace torqlet {
namespace {

constexpr const char* kRevertCaption = "Can't revert";

void LookUpSpecialSlots(PanelView& view) {
    for (int slot = 0; slot < kSpecialSlotCount; ++slot) {
        view.specialLabels[slot] = GetDlgItem(view.mainWindow, SpecialLabelId(slot));
        view.specialEdits[slot] = GetDlgItem(view.mainWindow, SpecialEditId(slot));
    }
}

// The list sorts its items; the record whose name lands at the top is shown first. Of several
// records with that name the first is the one that can be shown. The list's handle is looked up
// once, held from redrawing while it fills, and each name found through the index, so that
// filling stays linear in the vehicles.
void FillCarList(PanelView& view) {
    const VehicleList& vehicles = view.session.CurrentSet.HandlingList;
    ComboFilling list(DialogControl(view.mainWindow, IDC_CAR_LIST), vehicles.Size(),
                      vehicles.Size() * kIdentifierMaxLength);
    const VehicleIndex& firstOfName = view.vehiclesByName.emplace(vehicles);
    for (HandlingRecord& record : vehicles) {
        if (list.Add(record.Identifier) == 0) {
            view.CurrentRecord = firstOfName.Find(record.Identifier);
        }
    }
}

void FillFixedCombos(PanelView& view) {
    HWND dialog = view.mainWindow;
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

void FillClasses(PanelView& view) {
    ClearCombo(view.mainWindow, IDC_CLASS);
    for (const char* name : ClassNames) {
        AddComboItem(view.mainWindow, IDC_CLASS, name);
    }
}

std::string SelectedCarName(HWND dialog) {
    const int item = SelectedComboItem(dialog, IDC_CAR_LIST);
    if (item < 0)
        return {};
    const LRESULT length =
        SendMessageA(DialogControl(dialog, IDC_CAR_LIST), CB_GETLBTEXTLEN, item, 0);
    if (length == CB_ERR)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessageA(DialogControl(dialog, IDC_CAR_LIST), CB_GETLBTEXT, item,
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

void CopySpecialValues(SpecialData* target, const SpecialData* source) {
    if (!target || !source)
        return;  // a kind only one of the two records has is left alone
    std::copy(std::begin(source->Values), std::end(source->Values), std::begin(target->Values));
}

void SayCantRevert(PanelView& view, const char* text) {
    view.prompts.ShowMessage(view.mainWindow, text, kRevertCaption, MB_ICONINFORMATION);
}

}  // namespace

void InitEditorPanel(PanelView& view) {
    LookUpSpecialSlots(view);
    FillCarList(view);
    FillFixedCombos(view);
    SelectComboItem(view.mainWindow, IDC_CAR_LIST, 0);
    FillClasses(view);
    FillWheelTypes(view);
    ShowRecord(view);
    SetFocus(DialogControl(view.mainWindow, IDC_CAR_LIST));
}

void SelectVehicle(PanelView& view) {
    ReadBackRecord(view);
    const std::string name = SelectedCarName(view.mainWindow);
    HandlingRecord* chosen =
        view.vehiclesByName
            ? view.vehiclesByName->Find(name.c_str())
            : FindHandlingRecord(view.session.CurrentSet.HandlingList, name.c_str());
    if (!chosen)
        return;
    view.CurrentRecord = chosen;
    ShowRecord(view);
}

bool RevertRecord(PanelView& view) {
    HandlingRecord* current = view.CurrentRecord;
    if (!current) {
        SayCantRevert(view, "Select a car first");
        return false;
    }
    const HandlingRecord* backup =
        FindHandlingRecord(view.session.BackupSet.HandlingList, current->Identifier);
    if (!backup) {
        SayCantRevert(view, "Can't find current car in original car list");
        return false;
    }
    CopyHandlingValues(*current, *backup);
    CopySpecialValues(current->pBikeData, backup->pBikeData);
    CopySpecialValues(current->pBoatData, backup->pBoatData);
    CopySpecialValues(current->pFlyingData, backup->pFlyingData);
    ShowRecord(view);
    return true;
}

}  // namespace torqlet
