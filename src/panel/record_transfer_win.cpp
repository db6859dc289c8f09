// ShowRecord and ReadBackRecord: CurrentRecord and its VehicleDef to the controls and back.
#include "colours/colour_model.h"
#include "panel/control_map_win.h"
#include "panel/control_text_win.h"
#include "panel/definition_fields_win.h"
#include "panel/editor_panel_win.h"
#include "panel/field_names_win.h"
#include "panel/special_data_panel_win.h"
#include "resources/resource_ids.h"

namespace torqlet {
namespace {

void ShowEditFields(HWND dialog, HandlingRecord& record) {
    for (const EditField& field : EditFields()) {
        if (field.kind == EditField::kFloat) {
            SetFloatText(dialog, field.controlId, field.floatField(record), field.decimals);
        } else {
            SetIntText(dialog, field.controlId, field.intField(record));
        }
    }
}

void ReadEditFields(HWND dialog, HandlingRecord& record, RejectedTexts& rejected) {
    for (const EditField& field : EditFields()) {
        HWND edit = GetDlgItem(dialog, field.controlId);
        const std::optional<std::string> typed =
            field.kind == EditField::kFloat
                ? ReadTypedFloat(edit, field.floatField(record), field.decimals)
                : ReadTypedInt(edit, field.intField(record));
        if (typed)
            rejected.push_back({NumberFieldName(dialog, field.controlId), *typed});
    }
}

// A code that no item stands for shows no item, so that reading back keeps it rather than
// storing what the previous vehicle showed.
void ShowCodeCombos(HWND dialog, HandlingRecord& record) {
    for (const CodeCombo& combo : CodeCombos()) {
        int shown = -1;
        for (int item = 0; item < static_cast<int>(combo.codes.size()); ++item) {
            if (combo.codes[item] == combo.field(record))
                shown = item;
        }
        SelectComboItem(dialog, combo.controlId, shown);
    }
}

void ReadCodeCombos(HWND dialog, HandlingRecord& record) {
    for (const CodeCombo& combo : CodeCombos()) {
        const int item = SelectedComboItem(dialog, combo.controlId);
        if (item >= 0 && item < static_cast<int>(combo.codes.size())) {
            combo.field(record) = combo.codes[item];
        }
    }
}

void ShowLights(HWND dialog, HandlingRecord& record) {
    for (const IndexCombo& combo : LightCombos()) {
        const std::int32_t value = combo.field(record);
        const bool listed = value >= 0 && value < static_cast<std::int32_t>(kLightItems.size());
        SelectComboItem(dialog, combo.controlId, listed ? value : -1);
    }
}

void ReadLights(HWND dialog, HandlingRecord& record) {
    for (const IndexCombo& combo : LightCombos()) {
        const int item = SelectedComboItem(dialog, combo.controlId);
        if (item >= 0)
            combo.field(record) = item;
    }
}

void ShowFlags(HWND dialog, const HandlingRecord& record) {
    for (const FlagBox& box : FlagBoxes()) {
        SetCheck(dialog, box.controlId, (record.nFlags & box.bit) != 0);
    }
}

// Bits without a box keep their loaded value: merely looking at a vehicle must not change it.
void ReadFlags(HWND dialog, HandlingRecord& record) {
    std::uint32_t ticked = 0;
    for (const FlagBox& box : FlagBoxes()) {
        if (IsChecked(dialog, box.controlId))
            ticked |= box.bit;
    }
    record.nFlags = (record.nFlags & ~BoxedFlagMask()) | ticked;
}

// Marks the view as being filled for as long as it lives.
class FillingControls {
  public:
    explicit FillingControls(PanelView& view) : view_(view) { view_.fillingControls = true; }
    ~FillingControls() { view_.fillingControls = false; }
    FillingControls(const FillingControls&) = delete;
    FillingControls& operator=(const FillingControls&) = delete;

  private:
    PanelView& view_;
};

void ShowColoursCommand(PanelView& view) {
    HMENU menu = GetMenu(view.mainWindow);
    if (!menu)
        return;
    const bool hasColours = HasColourSet(view.session.colours, view.CurrentRecord->pVehicleDef);
    EnableMenuItem(menu, IDM_COLOURS, MF_BYCOMMAND | (hasColours ? MF_ENABLED : MF_GRAYED));
    DrawMenuBar(view.mainWindow);
}

}  // namespace

void ShowRecord(PanelView& view) {
    HandlingRecord* record = view.CurrentRecord;
    if (!record)
        return;
    HWND dialog = view.mainWindow;
    const FillingControls filling(view);
    ShowEditFields(dialog, *record);
    ShowCodeCombos(dialog, *record);
    SetCheck(dialog, IDC_ABS, record->bABS);
    ShowFlags(dialog, *record);
    ShowLights(dialog, *record);
    RelabelBoatFields(view);
    ShowSpecialData(view);
    ShowDefinitionFields(view);
    ShowColoursCommand(view);
}

void ReadBackRecord(PanelView& view) {
    HWND dialog = view.mainWindow;
    const int classItem = SelectedComboItem(dialog, IDC_CLASS);
    HandlingRecord* record = view.CurrentRecord;
    if (!record)
        return;
    RejectedTexts rejected;
    ReadEditFields(dialog, *record, rejected);
    ReadCodeCombos(dialog, *record);
    record->bABS = IsChecked(dialog, IDC_ABS);
    ReadFlags(dialog, *record);
    ReadLights(dialog, *record);
    ReadSpecialData(view, rejected);
    ReadDefinitionFields(view, classItem, rejected);
    if (!rejected.empty()) {
        view.prompts.ShowMessage(view.mainWindow, RejectedTextsMessage(rejected).c_str(), "Torqlet",
                                 MB_ICONWARNING);
    }
}

}  // namespace torqlet
