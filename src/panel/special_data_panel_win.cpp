/*
 * Shows and reads back the current record's special data in the main dialog's special panel, and
 * rewords the car labels for boats. ChooseSpecialData picks the record's bike, boat or flying data
 * together with that kind's caption and slot names. ShowSpecialData writes the caption, labels and
 * values into the panel's label and edit handles, and ReadSpecialData parses the same edits back
 * into that data, collecting any texts it does not accept. RelabelBoatFields switches nine labels
 * between car and boat wording by the record's boat flag. Each of these returns at once when there
 * is no current record.
 */
#include "panel/special_data_panel_win.h"

#include "handling/handling_flags.h"
#include "handling/vehicle_columns.h"
#include "panel/control_text_win.h"
#include "panel/editor_panel_win.h"
#include "resources/resource_ids.h"

namespace torqlet {

namespace {

constexpr int kSpecialDecimals = kSpecialShownDecimals;

// The label of a column whose meaning changes for a boat, with the column's two wordings.
struct BoatWording {
    int labelId;
    const char* carText;
    const char* boatText;
};

// Evaluated only at compile time, so each table entry takes its car and boat texts straight from
// the column table.
consteval BoatWording Wording(int labelId, std::string_view columnName) {
    const VehicleColumn& column = ColumnNamed(columnName);
    return {labelId, column.title, column.boatMeaning};
}

constexpr BoatWording kBoatWording[] = {
    Wording(IDC_LABEL_TRACTION_MULTIPLIER, "fTractionMultiplier"),
    Wording(IDC_LABEL_TRACTION_LOSS, "fTractionLoss"),
    Wording(IDC_LABEL_TRACTION_BIAS, "fTractionBias"),
    Wording(IDC_LABEL_BRAKE_DECELERATION, "fBrakeDeceleration"),
    Wording(IDC_LABEL_BRAKE_BIAS, "fBrakeBias"),
    Wording(IDC_LABEL_SUSPENSION_FORCE_LEVEL, "fSuspensionForceLevel"),
    Wording(IDC_LABEL_SUSPENSION_DAMPING_LEVEL, "fSuspensionDampingLevel"),
    Wording(IDC_LABEL_SUSPENSION_LOWER_LIMIT, "fSuspensionLowerLimit"),
    Wording(IDC_LABEL_SUSPENSION_BIAS, "fSuspensionBias"),
};

// Every column with a boat meaning has its label here.
constexpr bool EveryBoatMeaningHasALabel() {
    std::size_t meanings = 0;
    for (const VehicleColumn& column : kVehicleColumns) {
        if (column.boatMeaning)
            ++meanings;
    }
    // Each entry must carry boat text. A column given a boat meaning without an entry here makes
    // the counts differ, and the static_assert below stops the build.
    for (const BoatWording& label : kBoatWording) {
        if (!label.boatText)
            return false;
    }
    return meanings == std::size(kBoatWording);
}
static_assert(EveryBoatMeaningHasALabel());

}  // namespace

ShownSpecialData ChooseSpecialData(const HandlingRecord& record) {
    // The first kind whose link member is non-null wins. A record holding both boat and flying
    // data shows the boat data.
    for (SpecialKind kind : {SpecialKind::Bike, SpecialKind::Boat, SpecialKind::Flying}) {
        const SpecialColumns& columns = SpecialColumnsOf(kind);
        // columns.link is a pointer to a member of HandlingRecord, read on this record.
        if (SpecialData* data = record.*columns.link)
            return {data, &columns};
    }
    return {nullptr, nullptr};
}

// Maps slot to label id: slot 0 gives 1122, the last slot gives 1154, and the others count up from
// 1138, so slot 5 gives 1142.
int SpecialLabelId(int slot) {
    if (slot == 0)
        return IDC_SPECIAL_LABEL_0;
    if (slot == kSpecialSlotCount - 1)
        return IDC_SPECIAL_LABEL_17;
    return IDC_SPECIAL_LABEL_1 + slot - 1;
}

// Edits run consecutively from 1103, so slot 16 gives 1119. The last slot jumps to 1121 because id
// 1120 is skipped.
int SpecialEditId(int slot) {
    if (slot == kSpecialSlotCount - 1)
        return IDC_SPECIAL_EDIT_17;
    return IDC_SPECIAL_EDIT_0 + slot;
}

void RelabelBoatFields(PanelView& view) {
    if (!view.CurrentRecord)
        return;
    // Only the boat bit of nFlags decides the wording. Other vehicle kinds keep the car texts.
    const bool isBoat = (view.CurrentRecord->nFlags & kFlagIsBoat) != 0;
    for (const BoatWording& label : kBoatWording) {
        SetTextUnlessShown(DialogControl(view.mainWindow, label.labelId),
                           isBoat ? label.boatText : label.carText);
    }
}

void ShowSpecialData(PanelView& view) {
    if (!view.CurrentRecord)
        return;
    const ShownSpecialData shown = ChooseSpecialData(*view.CurrentRecord);
    SetTextUnlessShown(DialogControl(view.mainWindow, IDC_SPECIAL_GROUP),
                       shown.data ? shown.labels->caption : "Unused");
    for (int slot = 0; slot < kSpecialSlotCount; ++slot) {
        // Without data every name is empty, so all slots show blank and are disabled under the
        // caption "Unused".
        const char* name = shown.data ? shown.labels->names[slot] : "";
        const bool used = name[0] != '\0';
        HWND edit = view.specialEdits[slot];
        SetTextUnlessShown(view.specialLabels[slot], name);
        // The edit is enabled or disabled only when its state differs from what the slot needs.
        if ((IsWindowEnabled(edit) != FALSE) != used)
            EnableWindow(edit, used);
        if (used) {
            SetWindowFloat(edit, shown.data->Values[slot], kSpecialDecimals);
        } else {
            // Most vehicles have no special data: mostly empty already.
            SetTextUnlessShown(edit, "");
        }
    }
}

void ReadSpecialData(PanelView& view, RejectedTexts& rejected) {
    if (!view.CurrentRecord)
        return;
    const ShownSpecialData shown = ChooseSpecialData(*view.CurrentRecord);
    if (!shown.data)
        return;
    for (int slot = 0; slot < kSpecialSlotCount; ++slot) {
        float& value = shown.data->Values[slot];
        // Unused slots hold an empty, disabled edit and store 0, as the writer never writes them.
        if (shown.labels->names[slot][0] == '\0') {
            value = 0.0f;
        } else if (std::optional<std::string> typed =
                       ReadTypedFloat(view.specialEdits[slot], value, kSpecialDecimals)) {
            // A returned text means the edit's content was not accepted. It is recorded under the
            // slot's name so the caller can report it.
            rejected.push_back({shown.labels->names[slot], std::move(*typed)});
        }
    }
}

}  // namespace torqlet
