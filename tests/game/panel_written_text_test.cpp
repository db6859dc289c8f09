/*
 * Checks that PanelWrittenText of a vehicle changes exactly when the texts a save would write
 * (SaveTexts) change. It uses a session with one car that has a handling record, linked boat data
 * and a vehicle definition. A null vehicle gives the empty string.
 */
#include "game/panel_written_text.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/unsaved_changes.h"
#include "handling/vehicle_index.h"

namespace torqlet {
namespace {

// One car with boat values and a definition, as the panel shows it.
struct OneVehicle {
    GameSession session;
    HandlingRecord* record = nullptr;

    // The car gets its identifier, mass and brake bias and is appended to the session's handling
    // list. The boat data is linked to the returned record, and the definition is reachable from
    // both the record and an IDE line, so all three appear in the save texts.
    OneVehicle() {
        HandlingRecord car;
        std::string("CAR").copy(car.Identifier, kIdentifierMaxLength);
        car.fMass = 1500.0f;
        car.fBrakeBias = 0.55f;
        record = AppendHandlingRecord(session.CurrentSet.HandlingList, car);
        SpecialData boat;
        std::string("CAR").copy(boat.Identifier, kIdentifierMaxLength);
        boat.Values[0] = 0.25f;
        AppendSpecialDataTo(session.CurrentSet.BoatList, boat, SpecialKind::Boat, record);
        VehicleDef definition;
        definition.HandlingId = "CAR";
        definition.VehicleClass = "normal";
        definition.nWheelModelId = 250;
        definition.fWheelSize = 0.7f;
        record->pVehicleDef = session.definitions.VehicleDefList.Append(definition);
        session.definitions.IdeLineList.Append(IdeLine{"", record->pVehicleDef, nullptr});
    }
};

// The text stays the same exactly when the texts a save writes do: a change below the written
// decimals is none, every written value the panel can change is one.
TEST(PanelWrittenText, ChangesExactlyWhenASaveWouldWriteOtherTexts) {
    // Each case changes the record directly or through its boat and definition pointers. The
    // "below its decimals" changes are too small to show in the written digits, so neither text
    // may change for them.
    const struct {
        const char* name;
        std::function<void(HandlingRecord&)> change;
        bool writesOther;
    } cases[] = {
        {"nothing", [](HandlingRecord&) {}, false},
        {"mass below its decimals", [](HandlingRecord& r) { r.fMass += 0.0001f; }, false},
        {"mass", [](HandlingRecord& r) { r.fMass = 1600.0f; }, true},
        {"flags", [](HandlingRecord& r) { r.nFlags ^= 1; }, true},
        {"drive type", [](HandlingRecord& r) { r.TransmissionData.nDriveType = 'R'; }, true},
        {"boat value", [](HandlingRecord& r) { r.pBoatData->Values[0] = 0.5f; }, true},
        {"boat value below its decimals",
         [](HandlingRecord& r) { r.pBoatData->Values[0] += 1e-7f; }, false},
        {"class", [](HandlingRecord& r) { r.pVehicleDef->VehicleClass = "taxi"; }, true},
        {"wheel type", [](HandlingRecord& r) { r.pVehicleDef->nWheelModelId = 251; }, true},
        {"wheel size", [](HandlingRecord& r) { r.pVehicleDef->fWheelSize = 0.8f; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case builds a fresh OneVehicle, so earlier changes do not carry over. Both texts
        // are taken before the change and compared after it.
        OneVehicle game;
        const std::string before = PanelWrittenText(game.record);
        const GameTexts textsBefore = SaveTexts(game.session);
        c.change(*game.record);
        EXPECT_EQ(PanelWrittenText(game.record) != before, c.writesOther);
        EXPECT_EQ(SaveTexts(game.session) != textsBefore, c.writesOther);
    }
}

// A null vehicle pointer must give the empty string rather than be dereferenced.
TEST(PanelWrittenText, NoVehicleWritesNothing) {
    EXPECT_EQ(PanelWrittenText(nullptr), "");
}

}  // namespace
}  // namespace torqlet
