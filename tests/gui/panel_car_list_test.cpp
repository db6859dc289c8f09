// Start-up filling of the panel, switching vehicles, and revert.
#include <string>
#include <vector>

#include "gui/panel_fixture.h"
#include "panel/editor_panel_win.h"
#include "resources/resource_ids.h"

namespace torqlet::testing {
namespace {

// Sorted ignoring case, the 11 vehicle lines run alpha, BIKE, BOAT, BOTH, BRAVO, DUP, DUP, NEWCAR,
// NODEF, ODDCLASS, PLANE. alpha's mass of 1500.125 is shown with two decimals as "1500.13".
TEST_F(PanelTest, FirstVehicleShownIsTheFirstByNameIgnoringCase) {
    Open();
    // BRAVO is the file's first line and sorts first byte for byte; alpha sorts first by the list.
    ASSERT_NE(view.CurrentRecord, nullptr);
    EXPECT_STREQ(view.CurrentRecord->Identifier, "alpha");
    EXPECT_EQ(Selection(IDC_CAR_LIST), 0);
    EXPECT_EQ(ItemText(IDC_CAR_LIST, 0), "alpha");
    EXPECT_EQ(ItemText(IDC_CAR_LIST, 1), "BIKE");
    EXPECT_EQ(ItemCount(IDC_CAR_LIST), 11);  // every vehicle line, duplicates too
    EXPECT_EQ(Text(IDC_MASS), "1500.13");
}

// Ignoring case the order is aaa, aaa, AAB, zed. The first aaa, with mass 100, is expected to be
// shown rather than the one with 200.
TEST_F(PanelTest, FirstNameTwiceInTheFileShowsItsFirstRecord) {
    PanelFiles files = FixtureFiles();
    files.handling = HandlingLine("zed", "1") + HandlingLine("aaa", "100") +
                     HandlingLine("aaa", "200") + HandlingLine("AAB", "300");
    Open(files);
    EXPECT_EQ(view.CurrentRecord, &Current("aaa"));
    EXPECT_EQ(Text(IDC_MASS), "100.00");
}

TEST_F(PanelTest, FixedCombosHoldTheirItemsInValueOrder) {
    Open();
    struct Case {
        int id;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {IDC_DRIVE_TYPE, {"FWD", "RWD", "4WD"}},
        {IDC_ENGINE_TYPE, {"Petrol", "Diesel", "Electric"}},
        {IDC_FRONT_LIGHTS, {"Long", "Small", "Big", "Tall"}},
        {IDC_REAR_LIGHTS, {"Long", "Small", "Big", "Tall"}},
        {IDC_CLASS,
         {"big", "normal", "poorfamily", "richfamily", "executive", "leisureboat", "ignore",
          "worker", "taxi", "workerboat", "motorbike", "moped"}},
        {IDC_WHEEL_TYPE, {"wheel_sport", "wheel_truck", "wheel_lite"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> items;
        for (int item = 0; item < ItemCount(c.id); ++item) items.push_back(ItemText(c.id, item));
        EXPECT_EQ(items, c.items) << "combo " << c.id;
    }
    // nWheelItem follows objects in file order. lamp_post is not a wheel and gets -1, and
    // wheel_lite after it takes item 2 with no gap.
    std::vector<int> wheelItems;
    for (const ObjectDef& object : session.definitions.ObjectDefList) {
        wheelItems.push_back(object.nWheelItem);
    }
    EXPECT_EQ(wheelItems, (std::vector<int>{0, 1, -1, 2}));  // lamp_post gets no item
}

// Typed mass and class item 0 ("big") are expected to land in alpha before BRAVO is shown. Coming
// back shows 1234.5 as "1234.50".
TEST_F(PanelTest, SelectingAnotherVehicleStoresTheShownOneFirst) {
    Open();
    Type(IDC_MASS, "1234.5");
    Select(IDC_CLASS, 0);
    Choose("BRAVO");
    EXPECT_EQ(Current("alpha").fMass, 1234.5f);
    EXPECT_EQ(Current("alpha").pVehicleDef->VehicleClass, "big");
    EXPECT_EQ(view.CurrentRecord, &Current("BRAVO"));
    EXPECT_EQ(Text(IDC_MASS), "1200.00");
    Choose("alpha");
    EXPECT_EQ(Text(IDC_MASS), "1234.50");
}

TEST_F(PanelTest, EitherOfTwoEqualNamesShowsTheFirstRecord) {
    Open();
    HandlingRecord& first = Current("DUP");
    // The second DUP item is picked first, so the check does not depend on the first one having
    // been shown before.
    for (int occurrence : {1, 0}) {
        Choose("DUP", occurrence);
        EXPECT_EQ(view.CurrentRecord, &first);
        EXPECT_EQ(Text(IDC_MASS), "100.00");
    }
    EXPECT_EQ(first.pNext->fMass, 200.0f);  // the second is never shown, so never changed
}

// Revert copies the backup values but keeps the record's Identifier and pVehicleDef. The class
// shows "executive" again, so the picked "big" was not stored. A second revert changes nothing and
// raises no message.
TEST_F(PanelTest, RevertPutsBackTheBackupValuesAndShowsThem) {
    Open();
    HandlingRecord& alpha = Current("alpha");
    VehicleDef* definition = alpha.pVehicleDef;
    Type(IDC_MASS, "1");  // not read back: revert drops it
    Select(IDC_CLASS, 0);
    RevertRecord(view);
    EXPECT_EQ(alpha.fMass, 1111.0f);
    EXPECT_EQ(alpha.nFlags, 0x21u);
    EXPECT_STREQ(alpha.Identifier, "alpha");
    EXPECT_EQ(alpha.pVehicleDef, definition);
    EXPECT_EQ(definition->VehicleClass, "executive");
    EXPECT_EQ(Text(IDC_MASS), "1111.00");
    EXPECT_TRUE(Checked(IDC_FLAG_IS_VAN));
    RevertRecord(view);
    EXPECT_EQ(alpha.fMass, 1111.0f);
    EXPECT_TRUE(prompts.messages.empty());
}

// The bike data block is kept by pointer and only its values are refilled from the backup's all-9
// line. Mass returns to 300 from the backup's BIKE line.
TEST_F(PanelTest, RevertPutsBackSpecialValuesAndKeepsTheLinks) {
    Open();
    Choose("BIKE");
    HandlingRecord& bike = Current("BIKE");
    SpecialData* bikeData = bike.pBikeData;
    bike.fMass = 1.0f;
    RevertRecord(view);
    EXPECT_EQ(bike.pBikeData, bikeData);
    EXPECT_STREQ(bikeData->Identifier, "BIKE");
    for (int slot = 0; slot < 15; ++slot) {
        EXPECT_EQ(bikeData->Values[slot], 9.0f) << "slot " << slot;
    }
    EXPECT_EQ(bike.fMass, 300.0f);
    EXPECT_EQ(Text(IDC_SPECIAL_EDIT_0), "9.000000");
}

// NEWCAR is missing from the backup, so the record keeps 50 and the typed "77" stays in the edit
// untouched.
TEST_F(PanelTest, RevertOfAVehicleTheBackupLacksSaysSoAndChangesNothing) {
    Open();
    Choose("NEWCAR");
    Type(IDC_MASS, "77");
    RevertRecord(view);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Can't find current car in original car list");
    EXPECT_EQ(prompts.messages[0].caption, "Can't revert");
    EXPECT_EQ(prompts.messages[0].icon, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(Current("NEWCAR").fMass, 50.0f);
    EXPECT_EQ(Text(IDC_MASS), "77");
}

// With no vehicle, read-back, show and selection do nothing: CurrentRecord stays null and the
// typed "5" is left as it is.
TEST_F(PanelTest, WithoutVehiclesNothingIsShownStoredOrReverted) {
    PanelFiles files = FixtureFiles();
    files.handling.clear();
    Open(files);
    EXPECT_EQ(view.CurrentRecord, nullptr);
    EXPECT_EQ(ItemCount(IDC_CAR_LIST), 0);
    Type(IDC_MASS, "5");
    ReadBackRecord(view);
    ShowRecord(view);
    SelectVehicle(view);
    EXPECT_EQ(view.CurrentRecord, nullptr);
    EXPECT_EQ(Text(IDC_MASS), "5");

    RevertRecord(view);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Select a car first");
    EXPECT_EQ(prompts.messages[0].caption, "Can't revert");
    EXPECT_EQ(prompts.messages[0].icon, static_cast<UINT>(MB_ICONINFORMATION));
}

}  // namespace
}  // namespace torqlet::testing
