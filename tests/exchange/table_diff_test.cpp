#include "exchange/table_diff.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "exchange/vehicle_table.h"
#include "game/game_session.h"
#include "support/temp_dir.h"

namespace torqlet {
namespace {

// Comparing row by row with the game gives what comparing two whole tables gives: with the names
// kept (a duplicate name among them) and with a vehicle renamed, which pairs by name instead.
TEST(TableDifferencesSince, GivesWhatTheWholeTablesGive) {
    const std::string values =
        " 1900.0 2.1 5.5 1.9 0.0 0.0 0.2 70 0.8 0.75 0.54 5 170.0 20.0 F P 7.0 0.65 0 30.0 1.4 "
        "0.11 0.2 0.8 20000 0.25 -0.15 0.5 0.0 2 0 1\n";
    testing::TempDir game;
    game.Write("data/handling.cfg", "CAR" + values + "BUS" + values + "CAR" + values + "VAN" +
                                        values + "% VAN 1.0 2.0 3.0\n");
    game.Write("data/default.ide",
               "cars\n1, m, t, car, BUS, N, null, normal, 10, 7, 0, 250, 0.7\nend\n");
    GameSession session;
    ReadGameData(session, game.path());
    const std::vector<VehicleTableRow> before = VehicleTable(session);

    ASSERT_EQ(session.CurrentSet.HandlingList.Size(), 4u);
    ASSERT_NE(session.definitions.VehicleDefList.First(), nullptr);
    HandlingRecord* car = session.CurrentSet.HandlingList.First();
    HandlingRecord* secondCar = car->pNext->pNext;
    secondCar->fMass = 1234.5f;
    session.definitions.VehicleDefList.First()->VehicleClass = "executive";
    const std::vector<std::string> changed = TableDifferencesSince(before, session);
    EXPECT_EQ(changed, TableDifferences(before, VehicleTable(session)));
    EXPECT_EQ(changed.size(), 2u);

    std::strcpy(car->Identifier, "TAXI");
    const std::vector<std::string> renamed = TableDifferencesSince(before, session);
    EXPECT_EQ(renamed, TableDifferences(before, VehicleTable(session)));
    EXPECT_EQ(renamed.size(), 4u);  // the mass, the class, CAR removed, TAXI added
}

}  // namespace
}  // namespace torqlet
