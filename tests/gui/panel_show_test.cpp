// The main dialog's controls show CurrentRecord and store back into it.
#include <cstdint>
#include <functional>
#include <string>

#include "gui/panel_fixture.h"
#include "panel/editor_panel_win.h"
#include "resources/resource_ids.h"

namespace torqlet::testing {
namespace {

TEST_F(PanelTest, ShowsEveryEditWithTwoDecimalsOrAsInteger) {
    Open();
    struct Case {
        int id;
        const char* text;
    };
    // alpha: 1500.125 is a tie in binary and rounds away from zero; 0.755 is just below its tie.
    const Case cases[] = {
        {IDC_MASS, "1500.13"},
        {IDC_DIMENSIONS_X, "2.00"},
        {IDC_DIMENSIONS_Y, "4.50"},
        {IDC_DIMENSIONS_Z, "1.40"},
        {IDC_CENTRE_OF_MASS_X, "0.00"},
        {IDC_CENTRE_OF_MASS_Y, "0.10"},
        {IDC_CENTRE_OF_MASS_Z, "-0.25"},
        {IDC_PERCENT_SUBMERGED, "75"},
        {IDC_TRACTION_MULTIPLIER, "0.80"},
        {IDC_TRACTION_LOSS, "0.75"},
        {IDC_TRACTION_BIAS, "0.51"},
        {IDC_NUMBER_OF_GEARS, "5"},
        {IDC_MAX_VELOCITY, "160.00"},
        {IDC_ENGINE_ACCELERATION, "20.25"},
        {IDC_BRAKE_DECELERATION, "8.00"},
        {IDC_BRAKE_BIAS, "0.52"},
        {IDC_STEERING_LOCK, "32.00"},
        {IDC_SUSPENSION_FORCE_LEVEL, "1.50"},
        {IDC_SUSPENSION_DAMPING_LEVEL, "0.10"},
        {IDC_SEAT_OFFSET_DISTANCE, "0.30"},
        {IDC_COLLISION_DAMAGE_MULTIPLIER, "0.20"},
        {IDC_MONETARY_VALUE, "20000"},
        {IDC_SUSPENSION_UPPER_LIMIT, "-0.15"},
        {IDC_SUSPENSION_LOWER_LIMIT, "-0.20"},
        {IDC_SUSPENSION_BIAS, "0.50"},
        {IDC_SUSPENSION_ANTI_DIVE, "0.30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.id), c.text) << "control " << c.id;
    }
    EXPECT_EQ(Selection(IDC_DRIVE_TYPE), 1);   // R
    EXPECT_EQ(Selection(IDC_ENGINE_TYPE), 1);  // D
    EXPECT_TRUE(Checked(IDC_ABS));
    EXPECT_EQ(Selection(IDC_FRONT_LIGHTS), 1);
    EXPECT_EQ(Selection(IDC_REAR_LIGHTS), 2);
}

TEST_F(PanelTest, ReadBackStoresWhatWasShownRoundedToTwoDecimals) {
    Open();
    ReadBackRecord(view);
    const HandlingRecord& alpha = Current("alpha");
    EXPECT_EQ(alpha.fMass, 1500.13f);
    EXPECT_EQ(alpha.fTractionLoss, 0.75f);
    EXPECT_EQ(alpha.TransmissionData.fEngineAcceleration, 20.25f);
    EXPECT_EQ(alpha.nMonetaryValue, 20000);
    EXPECT_EQ(alpha.TransmissionData.nDriveType, 'R');
    EXPECT_EQ(alpha.TransmissionData.nEngineType, 'D');
    EXPECT_EQ(alpha.bABS, 1);
}

// A typed number is taken only when the whole text is one; otherwise the field keeps its value,
// shows it again, and one message names every such field with its text.
TEST_F(PanelTest, ReadBackTakesOnlyWholeNumbersAndSaysWhichTextsItLeft) {
    Open();
    struct Case {
        int id;
        const char* typed;
        float stored;       // afterwards
        const char* shown;  // afterwards: what was typed, or the stored value again
    };
    // The whole text is read, also past 31 characters, and past 255.
    const std::string longZeros = std::string(300, '0') + "5";
    const Case cases[] = {
        {IDC_MASS, "  1234.5kg", 1500.125f, "1500.13"},
        {IDC_DIMENSIONS_X, "", 2.0f, "2.00"},
        {IDC_DIMENSIONS_Y, "abc", 4.5f, "4.50"},
        {IDC_DIMENSIONS_Z, " -1e2 ", -100.0f, " -1e2 "},
        {IDC_CENTRE_OF_MASS_X, "0.000000000000000000000000000005", 5e-30f,
         "0.000000000000000000000000000005"},
        {IDC_CENTRE_OF_MASS_Y, "0,5", 0.5f, "0,5"},
        {IDC_PERCENT_SUBMERGED, "2.9", 75.0f, "75"},
        {IDC_NUMBER_OF_GEARS, "12abc", 5.0f, "5"},
        {IDC_MONETARY_VALUE, "+7", 7.0f, "+7"},
        {IDC_STEERING_LOCK, "1e39", 32.0f, "32.00"},
        {IDC_TRACTION_MULTIPLIER, longZeros.c_str(), 5.0f, longZeros.c_str()},
    };
    for (const Case& c : cases) {
        Type(c.id, c.typed);
    }
    ReadBackRecord(view);
    const HandlingRecord& alpha = Current("alpha");
    const float read[] = {alpha.fMass,
                          alpha.Dimensions.x,
                          alpha.Dimensions.y,
                          alpha.Dimensions.z,
                          alpha.CentreOfMass.x,
                          alpha.CentreOfMass.y,
                          static_cast<float>(alpha.nPercentSubmerged),
                          static_cast<float>(alpha.TransmissionData.nNumberOfGears),
                          static_cast<float>(alpha.nMonetaryValue),
                          alpha.fSteeringLock,
                          alpha.fTractionMultiplier};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(read[i], cases[i].stored) << "typed \"" << cases[i].typed << "\"";
        EXPECT_EQ(Text(cases[i].id), cases[i].shown) << "typed \"" << cases[i].typed << "\"";
    }
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, "Torqlet");
    EXPECT_EQ(prompts.messages[0].icon, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(prompts.messages[0].text,
              "These fields keep their values, because what they hold is not a number they can "
              "take:\n"
              "\nMass: \"  1234.5kg\""
              "\nDimensions X: \"\""
              "\nDimensions Y: \"abc\""
              "\nPercent Submerged: \"2.9\""
              "\nNumber of Gears: \"12abc\""
              "\nSteering Lock: \"1e39\"");

    // Read back again, every text is a number: nothing more to say.
    ReadBackRecord(view);
    EXPECT_EQ(prompts.messages.size(), 1u);
}

// Fields are named as the shown vehicle labels them: a boat's by the boat wording, the special
// values by their slot's label, the wheel size of a car.
TEST_F(PanelTest, RejectedTextsAreNamedAsTheVehicleShowsTheField) {
    Open();
    Choose("BOAT");
    Type(IDC_TRACTION_MULTIPLIER, "x");
    SetWindowTextA(view.specialEdits[1], "1..2");
    Choose("alpha");
    Type(IDC_WHEEL_SIZE, "big");
    ReadBackRecord(view);

    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text.substr(prompts.messages[0].text.find("\n\n")),
              "\n\nBank Force Mult: \"x\"\nThrustZ: \"1..2\"");
    EXPECT_EQ(prompts.messages[1].text.substr(prompts.messages[1].text.find("\n\n")),
              "\n\nWheel Size: \"big\"");
    EXPECT_EQ(Current("BOAT").fTractionMultiplier, 0.8f);
    EXPECT_EQ(Current("BOAT").pBoatData->Values[1], 1.0f);
    EXPECT_EQ(Current("alpha").pVehicleDef->fWheelSize, 0.7f);
    EXPECT_EQ(Text(IDC_WHEEL_SIZE), "0.70");
}

// After StoreShownRecord the record holds exactly what the controls show, and PanelEdited tells
// whether the user changed any of them since.
TEST_F(PanelTest, StoringTheShownVehicleRoundsItAsShownAndNotesTheControls) {
    Open();
    StoreShownRecord(view);
    EXPECT_EQ(Current("alpha").fMass, 1500.13f);
    EXPECT_FALSE(PanelEdited(view));

    const struct {
        const char* name;
        std::function<void()> change;
        std::function<void()> undo;
    } cases[] = {
        {"an edit", [this] { Type(IDC_MASS, "1500.1"); }, [this] { Type(IDC_MASS, "1500.13"); }},
        {"a flag box", [this] { Tick(IDC_FLAG_IS_BUS, true); },
         [this] { Tick(IDC_FLAG_IS_BUS, false); }},
        {"a list", [this] { Select(IDC_CLASS, 0); }, [this] { Select(IDC_CLASS, 4); }},
        {"a definition field", [this] { Type(IDC_WHEEL_SIZE, "0.7"); },
         [this] { Type(IDC_WHEEL_SIZE, "0.70"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_TRUE(PanelEdited(view));
        c.undo();
        EXPECT_FALSE(PanelEdited(view));
    }
    // Another vehicle in the car list is not an edit of the shown one.
    Select(IDC_CAR_LIST, 2);
    EXPECT_FALSE(PanelEdited(view));

    // BRAVO's wheel size 0.655 lies just below its tie: it is shown and stored as 0.65.
    Choose("BRAVO");
    StoreShownRecord(view);
    EXPECT_EQ(Current("BRAVO").pVehicleDef->fWheelSize, 0.65f);
    EXPECT_FALSE(PanelEdited(view));
}

TEST_F(PanelTest, WithoutAVehicleNothingTypedIsAnEdit) {
    PanelFiles files = FixtureFiles();
    files.handling = "; no vehicle lines\n";
    Open(files);
    ASSERT_EQ(view.CurrentRecord, nullptr);
    StoreShownRecord(view);
    Type(IDC_MASS, "1");
    EXPECT_FALSE(PanelEdited(view));
}

// "%.2f" of the largest floats takes over 40 characters, "%f" of 1e24 over 31.
TEST_F(PanelTest, HugeValuesAreNotChangedByShowingThem) {
    Open();
    HandlingRecord& bike = Current("BIKE");
    bike.fMass = 3.4028235e38f;
    bike.TransmissionData.fMaxVelocity = -1e30f;
    bike.pBikeData->Values[0] = 1e24f;
    Choose("alpha");
    Choose("BIKE");
    Choose("alpha");
    EXPECT_EQ(bike.fMass, 3.4028235e38f);
    EXPECT_EQ(bike.TransmissionData.fMaxVelocity, -1e30f);
    EXPECT_EQ(bike.pBikeData->Values[0], 1e24f);
}

TEST_F(PanelTest, CombosStoreTheValueOfTheirItemIndex) {
    Open();
    Select(IDC_DRIVE_TYPE, 2);
    Select(IDC_ENGINE_TYPE, 0);
    Select(IDC_FRONT_LIGHTS, 3);
    Select(IDC_REAR_LIGHTS, 0);
    Tick(IDC_ABS, false);
    ReadBackRecord(view);
    const HandlingRecord& alpha = Current("alpha");
    EXPECT_EQ(alpha.TransmissionData.nDriveType, '4');
    EXPECT_EQ(alpha.TransmissionData.nEngineType, 'P');
    EXPECT_EQ(alpha.nFrontLights, 3);
    EXPECT_EQ(alpha.nRearLights, 0);
    EXPECT_EQ(alpha.bABS, 0);
}

TEST_F(PanelTest, LightsOutOfRangeShowNoItemAndAreKept) {
    Open();
    Choose("NODEF");
    EXPECT_EQ(Selection(IDC_FRONT_LIGHTS), -1);
    EXPECT_EQ(Selection(IDC_REAR_LIGHTS), -1);
    ReadBackRecord(view);
    EXPECT_EQ(Current("NODEF").nFrontLights, 4);
    EXPECT_EQ(Current("NODEF").nRearLights, -1);
}

TEST_F(PanelTest, FlagBoxesShowTheirBitsAndReadBackKeepsBitsWithoutABox) {
    Open();
    // alpha's flags are 0x8000001: 1G_BOOST and the unnamed bit that has no box.
    EXPECT_TRUE(Checked(IDC_FLAG_1G_BOOST));
    for (int id : {IDC_FLAG_2G_BOOST, IDC_FLAG_IS_VAN, IDC_FLAG_IS_BOAT, IDC_FLAG_GOOD_INSAND}) {
        EXPECT_FALSE(Checked(id)) << id;
    }
    ReadBackRecord(view);
    EXPECT_EQ(Current("alpha").nFlags, 0x8000001u);

    // Boxes whose ids do not follow the bit order.
    Tick(IDC_FLAG_1G_BOOST, false);
    Tick(IDC_FLAG_NEUTRALHANDLING, true);  // 0x1000
    Tick(IDC_FLAG_IS_BIKE, true);          // 0x10000
    Tick(IDC_FLAG_GOOD_INSAND, true);      // 0x4000000
    ReadBackRecord(view);
    EXPECT_EQ(Current("alpha").nFlags, 0x8000000u | 0x1000u | 0x10000u | 0x4000000u);
}

TEST_F(PanelTest, DefinitionFieldsFollowTheVehicleDefinition) {
    Open();
    struct Case {
        const char* vehicle;
        const char* wheelSize;
        bool wheelSizeEnabled;
        int wheelItem;  // -2: not looked at (a non-car leaves the combo as it was)
        bool wheelTypeEnabled;
        int classItem;
        bool classEnabled;
    };
    const Case cases[] = {
        {"alpha", "0.70", true, 1, true, 4, true},        // wheel_truck, executive
        {"BOAT", "No Data", false, -2, false, 5, true},   // leisureboat
        {"NODEF", "", false, -1, false, -1, false},       // no definition at all
        {"ODDCLASS", "0.50", true, -1, true, -1, true},   // wheel 999, class sportscar
        {"BRAVO", "0.65", true, 0, true, 1, true},        // 0.655 lies just below its tie
        {"PLANE", "No Data", false, -2, false, 6, true},  // ignore
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicle);
        Choose(c.vehicle);
        EXPECT_EQ(Text(IDC_WHEEL_SIZE), c.wheelSize);
        EXPECT_EQ(Enabled(IDC_WHEEL_SIZE), c.wheelSizeEnabled);
        if (c.wheelItem != -2) {
            EXPECT_EQ(Selection(IDC_WHEEL_TYPE), c.wheelItem);
        }
        EXPECT_EQ(Enabled(IDC_WHEEL_TYPE), c.wheelTypeEnabled);
        EXPECT_EQ(Selection(IDC_CLASS), c.classItem);
        EXPECT_EQ(Enabled(IDC_CLASS), c.classEnabled);
    }
}

TEST_F(PanelTest, UnknownClassAndWheelAreKeptUntilAnItemIsPicked) {
    Open();
    Choose("ODDCLASS");
    Choose("alpha");  // reads ODDCLASS back with nothing picked
    const VehicleDef& odd = *Current("ODDCLASS").pVehicleDef;
    EXPECT_EQ(odd.VehicleClass, "sportscar");
    EXPECT_EQ(odd.nWheelModelId, 999);
    EXPECT_EQ(odd.fWheelSize, 0.5f);
    EXPECT_EQ(Current("alpha").pVehicleDef->VehicleClass, "executive");

    Choose("ODDCLASS");
    Select(IDC_CLASS, 7);
    Select(IDC_WHEEL_TYPE, 2);
    Type(IDC_WHEEL_SIZE, "0.8");
    ReadBackRecord(view);
    EXPECT_EQ(odd.VehicleClass, "worker");
    EXPECT_EQ(odd.nWheelModelId, 252);  // wheel_lite: lamp_post between the wheels has no item
    EXPECT_EQ(odd.fWheelSize, 0.8f);
}

TEST_F(PanelTest, NonCarReadsBackItsClassButNotItsWheels) {
    Open();
    Choose("BOAT");
    Select(IDC_CLASS, 9);
    Select(IDC_WHEEL_TYPE, 0);
    ReadBackRecord(view);
    const VehicleDef& boat = *Current("BOAT").pVehicleDef;
    EXPECT_EQ(boat.VehicleClass, "workerboat");
    EXPECT_EQ(boat.nWheelModelId, 251);
    EXPECT_EQ(boat.fWheelSize, 1.5f);
}

TEST_F(PanelTest, VehicleWithoutDefinitionStoresNothingIntoAnotherDefinition) {
    Open();
    Choose("NODEF");
    Select(IDC_CLASS, 0);
    Choose("alpha");
    EXPECT_EQ(Current("alpha").pVehicleDef->VehicleClass, "executive");
    EXPECT_TRUE(Enabled(IDC_CLASS));
    EXPECT_EQ(Selection(IDC_CLASS), 4);
}

TEST_F(PanelTest, ColoursCommandIsGreyWithoutAColourSet) {
    Open();
    struct Case {
        const char* vehicle;
        bool enabled;
    };
    const Case cases[] = {
        {"alpha", true}, {"NODEF", false}, {"ODDCLASS", false}, {"BOAT", true}, {"BIKE", false},
    };
    for (const Case& c : cases) {
        Choose(c.vehicle);
        EXPECT_EQ(ColoursCommandEnabled(), c.enabled) << c.vehicle;
    }
}

}  // namespace
}  // namespace torqlet::testing
