#include "panel/special_data_panel_win.h"

#include "handling/handling_flags.h"
#include "panel/control_text_win.h"
#include "panel/editor_panel_win.h"
#include "resources/resource_ids.h"

namespace torqlet {

const SpecialLabels kBikeLabels = {
    "Bike Data",
    {"LeanFwdCOM", "LeanFwdForce", "LeanBakCOM", "LeanBackForce", "MaxLean", "FullAnimLean",
     "DesLean", "SpeedSteer", "SlipSteer", "NoPlayerCOMz", "WheelieAng", "StoppieAng",
     "WheelieSteer", "WheelieStabMult", "StoppieStabMult", "", "", ""}};

const SpecialLabels kBoatLabels = {
    "Boat Data",
    {"ThrustY", "ThrustZ", "ThrustAppZ", "AqPlaneForce", "AqPlaneLimit", "AqPlaneOffset",
     "WaveAudioMult", "MoveResX", "MoveResY", "MoveResZ", "TurnResX", "TurnResY", "TurnResZ",
     "Look_L_R_BehindCamHeight", "", "", "", ""}};

// Slots 15 and 17 both read "SpeedRes.z", as the handling file's own header names them.
const SpecialLabels kFlyingLabels = {
    "Plane/Heli Data",
    {"Thrust", "ThrustFallOff", "Yaw", "YawStab", "SideSlip", "Roll", "RollStab", "Pitch",
     "PitchStab", "FormLift", "AttackLift", "MoveRes", "TurnRes.x", "TurnRes.y", "TurnRes.z",
     "SpeedRes.z", "SpeedRes.y", "SpeedRes.z"}};

namespace {

// Shown decimals of a special value: "%f".
constexpr int kSpecialDecimals = -1;

struct BoatWording {
    int labelId;
    const char* carText;
    const char* boatText;
};

constexpr BoatWording kBoatWording[] = {
    {IDC_LABEL_TRACTION_MULTIPLIER, "Traction Multiplier", "Bank Force Mult"},
    {IDC_LABEL_TRACTION_LOSS, "Traction Loss", "Rudder Turn Force"},
    {IDC_LABEL_TRACTION_BIAS, "Traction Bias", "Speed Steer Falloff"},
    {IDC_LABEL_BRAKE_DECELERATION, "Brake Deceleration", "Vertical Wave Hit Limit"},
    {IDC_LABEL_BRAKE_BIAS, "Brake Bias", "Forward Wave Hit Brake"},
    {IDC_LABEL_SUSPENSION_FORCE_LEVEL, "Suspension Force Level", "WaterResistance Volume Mult"},
    {IDC_LABEL_SUSPENSION_DAMPING_LEVEL, "Suspension Damping Level", "Water Damping Mult"},
    {IDC_LABEL_SUSPENSION_LOWER_LIMIT, "Suspension Lower Limit", "Handbrake Drag Mult"},
    {IDC_LABEL_SUSPENSION_BIAS, "Suspension Front/Rear Bias", "Sideslip Force"},
};

}  // namespace

ShownSpecialData ChooseSpecialData(const HandlingRecord& record) {
    if (record.pBikeData)
        return {record.pBikeData, &kBikeLabels};
    if (record.pBoatData)
        return {record.pBoatData, &kBoatLabels};
    if (record.pFlyingData)
        return {record.pFlyingData, &kFlyingLabels};
    return {nullptr, nullptr};
}

int SpecialLabelId(int slot) {
    if (slot == 0)
        return IDC_SPECIAL_LABEL_0;
    if (slot == kSpecialSlotCount - 1)
        return IDC_SPECIAL_LABEL_17;
    return IDC_SPECIAL_LABEL_1 + slot - 1;
}

int SpecialEditId(int slot) {
    if (slot == kSpecialSlotCount - 1)
        return IDC_SPECIAL_EDIT_17;
    return IDC_SPECIAL_EDIT_0 + slot;
}

void RelabelBoatFields(PanelView& view) {
    if (!view.CurrentRecord)
        return;
    const bool isBoat = (view.CurrentRecord->nFlags & kFlagIsBoat) != 0;
    for (const BoatWording& label : kBoatWording) {
        SetDlgItemTextA(view.mainWindow, label.labelId, isBoat ? label.boatText : label.carText);
    }
}

void ShowSpecialData(PanelView& view) {
    if (!view.CurrentRecord)
        return;
    const ShownSpecialData shown = ChooseSpecialData(*view.CurrentRecord);
    SetDlgItemTextA(view.mainWindow, IDC_SPECIAL_GROUP,
                    shown.data ? shown.labels->caption : "Unused");
    for (int slot = 0; slot < kSpecialSlotCount; ++slot) {
        const char* name = shown.data ? shown.labels->names[slot] : "";
        const bool used = name[0] != '\0';
        HWND edit = view.specialEdits[slot];
        SetWindowTextA(view.specialLabels[slot], name);
        EnableWindow(edit, used);
        if (used) {
            SetWindowFloat(edit, shown.data->Values[slot], kSpecialDecimals);
        } else {
            SetWindowTextA(edit, "");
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
            rejected.push_back({shown.labels->names[slot], std::move(*typed)});
        }
    }
}

}  // namespace torqlet
