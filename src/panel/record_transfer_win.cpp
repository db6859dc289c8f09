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
        const VehicleColumn& column = *field.column;
        if (column.kind == FieldKind::Number) {
            // The column's shown decimals are used here and by ReadTypedFloat, so a kept value is
            // shown again the same way.
            SetFloatText(dialog, field.controlId, column.number(record), column.shownDecimals);
        } else {
            SetIntText(dialog, field.controlId, column.integer(record));
        }
    }
}

// The column accessors give the record's own field, so an accepted text is written straight into
// the record.
void ReadEditFields(HWND dialog, HandlingRecord& record, RejectedTexts& rejected) {
    for (const EditField& field : EditFields()) {
        const VehicleColumn& column = *field.column;
        HWND edit = DialogControl(dialog, field.controlId);
        const std::optional<std::string> typed =
            column.kind == FieldKind::Number
                ? ReadTypedFloat(edit, column.number(record), column.shownDecimals)
                : ReadTypedInt(edit, column.integer(record));
        // Rejected fields are listed in table order, which is column order.
        if (typed)
            rejected.push_back({NumberFieldName(dialog, field.controlId), *typed});
    }
}

// A code that no item stands for shows no item, so that reading back keeps it rather than
// storing what the previous vehicle showed.
void ShowCodeCombos(HWND dialog, HandlingRecord& record) {
    for (const CodeCombo& combo : CodeCombos()) {
        const std::string_view codes = FieldCodes(combo.column->kind);
        // The item index is the code's position in the kind's code string, so the combo items must
        // follow that order; a code not in the string gives npos.
        const std::size_t item = codes.find(combo.column->code(record));
        SelectComboItem(dialog, combo.controlId,
                        item == std::string_view::npos ? -1 : static_cast<int>(item));
    }
}

void ReadCodeCombos(HWND dialog, HandlingRecord& record) {
    for (const CodeCombo& combo : CodeCombos()) {
        const std::string_view codes = FieldCodes(combo.column->kind);
        const int item = SelectedComboItem(dialog, combo.controlId);
        // Guards against a selection past the codes, which would index outside the string.
        if (item >= 0 && item < static_cast<int>(codes.size())) {
            combo.column->code(record) = codes[static_cast<std::size_t>(item)];
        }
    }
}

void ShowLights(HWND dialog, HandlingRecord& record) {
    for (const IndexCombo& combo : LightCombos()) {
        const std::int32_t value = combo.column->integer(record);
        // Values that have no word show no item, so reading back keeps them.
        const bool listed = FieldWord(combo.column->kind, value) != nullptr;
        // The value itself is the item index, e.g. lights value 2 selects item 2.
        SelectComboItem(dialog, combo.controlId, listed ? value : -1);
    }
}

void ReadLights(HWND dialog, HandlingRecord& record) {
    for (const IndexCombo& combo : LightCombos()) {
        const int item = SelectedComboItem(dialog, combo.controlId);
        // Any selection is stored as the value; no selection keeps the stored one.
        if (item >= 0)
            combo.column->integer(record) = item;
    }
}

void ShowFlags(HWND dialog, const HandlingRecord& record) {
    for (const FlagBox& box : FlagBoxes()) {
        // The masked test gives 1 or 0, so each box is set checked or unchecked exactly.
        SetCheck(dialog, box.controlId, (record.nFlags & box.bit) != 0);
    }
}

// Bits without a box keep their loaded value: merely looking at a vehicle must not change it.
void ReadFlags(HWND dialog, HandlingRecord& record) {
    // Starts from zero, so every box left unticked clears its bit.
    std::uint32_t ticked = 0;
    for (const FlagBox& box : FlagBoxes()) {
        if (IsChecked(dialog, box.controlId))
            ticked |= box.bit;
    }
    // With nFlags 0x18000001, box 0x1 unticked and box 0x2 ticked: 0x18000001 & ~0x7FFFFFF is
    // 0x18000000, OR 0x2 gives 0x18000002.
    record.nFlags = (record.nFlags & ~BoxedFlagMask()) | ticked;
}

// Marks the view as being filled for as long as it lives.
class FillingControls {
  public:
    // The flag is cleared on every exit from the scope, including an early return or an exception
    // in a show step.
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
    // Only ShowRecord calls this, after its null check of CurrentRecord.
    const bool hasColours = HasColourSet(view.session.colours, view.CurrentRecord->pVehicleDef);
    const UINT wanted = hasColours ? MF_ENABLED : MF_GRAYED;
    // Redrawing the menu bar takes long under Wine; most switches leave the command as it was.
    const UINT shown = GetMenuState(menu, IDM_COLOURS, MF_BYCOMMAND);
    // GetMenuState gives -1 when the command is absent. Otherwise its grayed and disabled bits are
    // compared with the wanted state; a disabled-but-not-grayed item matches neither and is reset.
    if (shown != static_cast<UINT>(-1) && (shown & (MF_GRAYED | MF_DISABLED)) == wanted)
        return;
    EnableMenuItem(menu, IDM_COLOURS, MF_BYCOMMAND | wanted);
    DrawMenuBar(view.mainWindow);
}

}  // namespace

void ShowRecord(PanelView& view) {
    HandlingRecord* record = view.CurrentRecord;
    if (!record)
        return;
    HWND dialog = view.mainWindow;
    // Change notifications sent while the controls are filled are then not taken as user edits.
    const FillingControls filling(view);
    ShowEditFields(dialog, *record);
    ShowCodeCombos(dialog, *record);
    SetCheck(dialog, IDC_ABS, record->bABS);
    ShowFlags(dialog, *record);
    ShowLights(dialog, *record);
    // The labels change before the definition fields are shown, so NumberFieldName, which reads
    // them, names fields with the shown vehicle's wording.
    RelabelBoatFields(view);
    ShowSpecialData(view);
    ShowDefinitionFields(view);
    ShowColoursCommand(view);
}

void ReadBackRecord(PanelView& view) {
    HWND dialog = view.mainWindow;
    // Taken before the record check and before any other read; ReadDefinitionFields receives this
    // value rather than reading the combo itself.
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
    // Special data and definition reads add to the same list, so one message covers every rejected
    // field.
    ReadSpecialData(view, rejected);
    ReadDefinitionFields(view, classItem, rejected);
    // No message appears when every text was taken.
    if (!rejected.empty()) {
        view.prompts.ShowMessage(view.mainWindow, RejectedTextsMessage(rejected).c_str(), "Torqlet",
                                 MB_ICONWARNING);
    }
}

}  // namespace torqlet
