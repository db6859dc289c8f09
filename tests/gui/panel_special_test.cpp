// The special-data panel and the boat wording of the car-field labels.
#include <string>

#include "gui/panel_fixture.h"
#include "panel/editor_panel_win.h"
#include "resources/resource_ids.h"

namespace torqlet::testing {
namespace {

// Reads a control by its handle rather than by id, which suits the label and edit handles held in
// the view.
std::string WindowText(HWND window) {
    char buffer[256] = {};
    GetWindowTextA(window, buffer, sizeof buffer);
    return buffer;
}

// Each special kind fills only its used slots. The rest are disabled with an empty label and edit.
// Values are shown with six decimals, so 0.35 appears as "0.350000". BOTH shows its bike data, and
// alpha, which has none, leaves every slot unused.
TEST_F(PanelTest, SpecialPanelShowsTheKindOfDataAndDisablesUnusedSlots) {
    Open();
    struct Case {
        const char* vehicle;
        const char* caption;
        int usedSlots;
        const char* firstLabel;
        const char* lastLabel;  // of the last used slot
        const char* firstValue;
    };
    const Case cases[] = {
        {"BIKE", "Bike Data", 15, "LeanFwdCOM", "StoppieStabMult", "0.350000"},
        {"BOAT", "Boat Data", 14, "ThrustY", "Look_L_R_BehindCamHeight", "0.500000"},
        {"PLANE", "Plane/Heli Data", 18, "Thrust", "SpeedRes.z", "1.000000"},
        {"BOTH", "Bike Data", 15, "LeanFwdCOM", "StoppieStabMult", "1.000000"},  // bike first
        {"alpha", "Unused", 0, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicle);
        Choose(c.vehicle);
        EXPECT_EQ(Text(IDC_SPECIAL_GROUP), c.caption);
        for (int slot = 0; slot < kSpecialSlotCount; ++slot) {
            const bool used = slot < c.usedSlots;
            HWND label = view.specialLabels[slot];
            HWND edit = view.specialEdits[slot];
            EXPECT_EQ(IsWindowEnabled(edit) != 0, used) << "slot " << slot;
            EXPECT_EQ(WindowText(label).empty(), !used) << "slot " << slot;
            if (!used) {
                EXPECT_EQ(WindowText(edit), "") << "slot " << slot;
            }
        }
        // For alpha, with no used slots, label 0 is expected to be empty.
        EXPECT_EQ(WindowText(view.specialLabels[0]), c.firstLabel);
        if (c.usedSlots > 0) {
            EXPECT_EQ(WindowText(view.specialLabels[c.usedSlots - 1]), c.lastLabel);
        }
        EXPECT_EQ(WindowText(view.specialEdits[0]), c.firstValue);
    }
}

TEST_F(PanelTest, SpecialSlotsAreTheDialogsLabelsAndEditsInOrder) {
    Open();
    // Slot 17's edit is 1121: there is no control 1120.
    EXPECT_EQ(view.specialEdits[0], GetDlgItem(dialog, 1103));
    EXPECT_EQ(view.specialEdits[16], GetDlgItem(dialog, 1119));
    EXPECT_EQ(view.specialEdits[17], GetDlgItem(dialog, 1121));
    // Label ids do not follow slot order: slot 1's label is 1138, 16 past slot 0's 1122, while
    // slot 17's is 1154 and slot 16's is 1153.
    EXPECT_EQ(view.specialLabels[0], GetDlgItem(dialog, 1122));
    EXPECT_EQ(view.specialLabels[1], GetDlgItem(dialog, 1138));
    EXPECT_EQ(view.specialLabels[17], GetDlgItem(dialog, 1154));
    // PLANE's values 1 to 18 fill all 18 slots, so slot 17 shows 18.
    Choose("PLANE");
    EXPECT_EQ(Text(1121), "18.000000");
    EXPECT_EQ(Text(1154), "SpeedRes.z");
    EXPECT_EQ(Text(1153), "SpeedRes.y");
}

// The boat uses slots 0 to 13. Slot 15 has no boat column, so read-back sets it to zero. "2,5" is
// taken as 2.5. "-3e2x" is not a whole number, so slot 13 keeps 13 and shows "13.000000".
TEST_F(PanelTest, ReadSpecialDataStoresEverySlotAndZeroesUnusedOnes) {
    Open();
    HandlingRecord& boat = Current("BOAT");
    boat.pBoatData->Values[15] = 7.0f;  // no boat column: not shown, so not kept
    Choose("BOAT");
    SetWindowTextA(view.specialEdits[0], "1.2345678");
    SetWindowTextA(view.specialEdits[2], "2,5");
    SetWindowTextA(view.specialEdits[12], "-3e2");
    SetWindowTextA(view.specialEdits[13], "-3e2x");
    ReadBackRecord(view);
    EXPECT_EQ(boat.pBoatData->Values[0], 1.2345678f);
    EXPECT_EQ(boat.pBoatData->Values[1], 1.0f);
    EXPECT_EQ(boat.pBoatData->Values[2], 2.5f);
    EXPECT_EQ(boat.pBoatData->Values[12], -300.0f);
    // Not a number: kept and shown again. The empty unused slots are no complaint.
    EXPECT_EQ(boat.pBoatData->Values[13], 13.0f);
    EXPECT_EQ(GetWindowTextLengthA(view.specialEdits[13]), 9);  // "13.000000"
    EXPECT_EQ(boat.pBoatData->Values[15], 0.0f);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find("\n\nLook_L_R_BehindCamHeight: \"-3e2x\""),
              std::string::npos)
        << prompts.messages[0].text;
    // No line break after the Look_L entry shows that it is the message's last and only listed
    // field.
    EXPECT_EQ(prompts.messages[0].text.find("\n", prompts.messages[0].text.find("Look_L")),
              std::string::npos);  // the only one
}

// BOTH is shown as bike data, so the typed 5 goes only into the bike block. Both ends of the boat
// block keep their 2.
TEST_F(PanelTest, VehicleWithBikeAndBoatDataEditsOnlyTheBikeData) {
    Open();
    Choose("BOTH");
    SetWindowTextA(view.specialEdits[0], "5");
    ReadBackRecord(view);
    const HandlingRecord& both = Current("BOTH");
    EXPECT_EQ(both.pBikeData->Values[0], 5.0f);
    EXPECT_EQ(both.pBoatData->Values[0], 2.0f);
    EXPECT_EQ(both.pBoatData->Values[13], 2.0f);
}

// One label control with its car wording and its boat wording.
struct Wording {
    int labelId;
    const char* car;
    const char* boat;
};
constexpr Wording kWording[] = {
    {1062, "Traction Multiplier", "Bank Force Mult"},
    {1063, "Traction Loss", "Rudder Turn Force"},
    {1064, "Traction Bias", "Speed Steer Falloff"},
    {1065, "Brake Deceleration", "Vertical Wave Hit Limit"},
    {1066, "Brake Bias", "Forward Wave Hit Brake"},
    {1067, "Suspension Force Level", "WaterResistance Volume Mult"},
    {1068, "Suspension Damping Level", "Water Damping Mult"},
    {1069, "Suspension Lower Limit", "Handbrake Drag Mult"},
    {1070, "Suspension Front/Rear Bias", "Sideslip Force"},
};

// Ticking IS_BOAT and reading back adds 0x80000 to alpha's 0x8000001, giving 0x8080001, and
// showing again swaps every label to the boat wording. The typed mass is stored along the way.
TEST_F(PanelTest, BoatFlagSwitchesTheWordingAtOnceAndStoresThePanel) {
    Open();
    for (const Wording& w : kWording) {
        EXPECT_EQ(Text(w.labelId), w.car);
    }
    // What the IS_BOAT box's command does: read back, then show.
    Type(IDC_MASS, "999");
    Tick(IDC_FLAG_IS_BOAT, true);
    ReadBackRecord(view);
    ShowRecord(view);
    for (const Wording& w : kWording) {
        EXPECT_EQ(Text(w.labelId), w.boat);
    }
    EXPECT_EQ(Current("alpha").nFlags, 0x8080001u);
    EXPECT_EQ(Current("alpha").fMass, 999.0f);
    EXPECT_EQ(Text(IDC_SPECIAL_GROUP), "Unused");  // the flag does not make boat data

    // The wording follows each shown record's own flags: BIKE's flags lack the boat bit, while
    // BOAT's handling line sets it.
    Choose("BIKE");
    for (const Wording& w : kWording) {
        EXPECT_EQ(Text(w.labelId), w.car);
    }
    Choose("BOAT");
    for (const Wording& w : kWording) {
        EXPECT_EQ(Text(w.labelId), w.boat);
    }
}

}  // namespace
}  // namespace torqlet::testing
