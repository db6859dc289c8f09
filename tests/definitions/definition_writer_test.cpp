/*
 * Tests the text DefinitionFileText writes. Fields are joined by ",\t", type words are lowercased
 * with other words written as "car", the hex field is lowercase, and floats have six decimals.
 * Which wheel fields are written depends on the type, and a line that would pass the reader's
 * 1022-character pieces switches to bare commas. Each result is also read back to check that the
 * values survive and a second save writes the same bytes.
 */
#include "definitions/definition_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "base/file_io.h"
#include "definitions/definition_reader.h"
#include "definitions/vehicle_type_words.h"
#include "support/temp_dir.h"

namespace torqlet {
namespace {

// Reads with no findings and no vehicles to link, then returns the written text.
std::string ReadAndWrite(const std::string& file) {
    DefinitionLists lists;
    VehicleList vehicles;
    ReadDefinitionText(file, lists, vehicles);
    return DefinitionFileText(lists);
}

TEST(DefinitionWriter, NormalisesVehicleAndObjectLines) {
    struct Case {
        const char* line;
        const char* written;
    } cases[] = {
        {"  90 , sedan,Sedan  CAR,sedan,a,b,normal,10.9,-7x,0x1F,250,0.7,extra",
         "90,\tsedan,\tSedan,\tcar,\tsedan,\ta,\tb,\tnormal,\t10,\t-7,\t1f,\t250,\t0.700000"},
        {"90 sedan Sedan truck sedan a b normal 10 7 1F",
         "90,\tsedan,\tSedan,\tcar,\tsedan,\ta,\tb,\tnormal,\t10,\t7,\t1f,\t0,\t0.000000"},
        {"90 sedan Sedan Boat sedan a b normal 10 7 zz 250 0.7",
         "90,\tsedan,\tSedan,\tboat,\tsedan,\ta,\tb,\tnormal,\t10,\t7,\t0"},
        {"90 sedan Sedan HELI sedan a b normal 10 7 ABCDEF01 250 0.7",
         "90,\tsedan,\tSedan,\theli,\tsedan,\ta,\tb,\tnormal,\t10,\t7,\tabcdef01"},
        {"90 sedan Sedan plane sedan a b normal 10 7 0 250 0.7",
         "90,\tsedan,\tSedan,\tplane,\tsedan,\ta,\tb,\tnormal,\t10,\t7,\t0,\t250"},
        {"90 sedan Sedan bike sedan a b normal 10 7 0 250 1.0000005",
         "90,\tsedan,\tSedan,\tbike,\tsedan,\ta,\tb,\tnormal,\t10,\t7,\t0,\t250,\t1.000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAndWrite(std::string("cars\n") + c.line + "\nend\n"),
                  std::string("cars\r\n") + c.written + "\r\nend\r\n")
            << c.line;
    }
    // Object lines write up to four numbers after the names, so the "6 7" of the second line is
    // lost.
    EXPECT_EQ(
        ReadAndWrite("objs\n300, wheel_rim, rim, 1, 30.5, 0\n1 a b 2 3 4 5 6 7\n2 c d 9\nend\n"),
        "objs\r\n300,\twheel_rim,\trim,\t1,\t30,\t0\r\n1,\ta,\tb,\t2,\t3,\t4,\t5\r\n"
        "2,\tc,\td,\t9\r\nend\r\n");
}

TEST(DefinitionWriter, WritesTheWheelPiecesEveryLineNeedsToBeReadBack) {
    struct Case {
        std::int32_t type;
        std::int32_t wheelModel;
        float wheelSize;
        const char* tail;  // what follows the eleventh piece
    } cases[] = {
        {kVehicleCar, 0, 0, ",\t0,\t0.000000"},
        {kVehicleCar, 250, 0, ",\t250,\t0.000000"},
        {kVehicleCar, 0, 0.5f, ",\t0,\t0.500000"},
        {kVehiclePlane, 0, 0.5f, ",\t0"},
        {kVehiclePlane, 252, 0, ",\t252"},
        {kVehicleBike, 0, 0, ""},
        {kVehicleBike, 251, 0, ",\t251"},
        {kVehicleBike, 0, 0.75f, ",\t0,\t0.750000"},
        {kVehicleBike, 251, 0.75f, ",\t251,\t0.750000"},
        {kVehicleBoat, 250, 0.5f, ""},
        {kVehicleHeli, 250, 0.5f, ""},
        {99, 250, 0.5f, ",\t250,\t0.500000"},  // an unknown code is written as a car
    };
    for (const Case& c : cases) {
        VehicleDef def;
        def.nModelId = 90;
        def.ModelName = "sedan";
        def.VehicleName = "Sedan";
        def.nVehicleType = c.type;
        def.HandlingId = "sedan";
        def.KeptText1 = "a";
        def.KeptText2 = "b";
        def.VehicleClass = "normal";
        def.nKept1 = 10;
        def.nKept2 = -7;
        def.nKeptHex = 0x1F;
        def.nWheelModelId = c.wheelModel;
        def.fWheelSize = c.wheelSize;
        DefinitionLists lists;
        // Built by hand: a kept header, a line pointing at the appended definition, and a kept
        // "end".
        lists.IdeLineList.Append({"cars"});
        IdeLine line;
        line.definition = lists.VehicleDefList.Append(def);
        lists.IdeLineList.Append(line);
        lists.IdeLineList.Append({"end"});
        const std::string written = DefinitionFileText(lists);
        const std::string word(VehicleTypeWord(c.type));
        EXPECT_EQ(written, "cars\r\n90,\tsedan,\tSedan,\t" + word +
                               ",\tsedan,\ta,\tb,\tnormal,\t10,\t-7,\t1f" + c.tail + "\r\nend\r\n")
            << c.type << " " << c.wheelModel << " " << c.wheelSize;

        // The line survives the next start with the values the editor had.
        DefinitionLists again;
        VehicleList vehicles;
        ReadDefinitionText(written, again, vehicles);
        ASSERT_EQ(again.VehicleDefList.Size(), 1u) << written;
        const VehicleDef& back = *again.VehicleDefList.First();
        // Boat and heli write no wheel fields, so they read back as zero. A plane's size is never
        // written, so 0.5 reads back as 0.
        const bool hasWheels = c.type != kVehicleBoat && c.type != kVehicleHeli;
        EXPECT_EQ(back.nWheelModelId, hasWheels ? c.wheelModel : 0) << written;
        EXPECT_EQ(back.fWheelSize, hasWheels && c.type != kVehiclePlane ? c.wheelSize : 0)
            << written;
        EXPECT_EQ(DefinitionFileText(again), written);
    }
}

// A file already in the written form must be saved back byte for byte on each of two load-and-save
// rounds.
TEST(DefinitionWriter, SaveAfterLoadKeepsTheFileAndASecondSaveWritesTheSameBytes) {
    testing::TempDir dir;
    const std::string file =
        "# head\r\n"
        "cars\r\n"
        "90,\tsedan,\tSedan,\tcar,\tsedan,\ta,\tb,\tnormal,\t10,\t7,\t0,\t250,\t0.700000\r\n"
        "end\r\n";
    const std::string path = dir.Write("default.ide", file);
    for (int save = 0; save < 2; ++save) {
        DefinitionLists lists;
        VehicleList vehicles;
        ASSERT_EQ(ReadVehicleDefinitions(path, lists, vehicles), FileState::Loaded);
        ASSERT_EQ(WriteFileAtomically(path, DefinitionFileText(lists)), WriteFailure::None);
        EXPECT_EQ(testing::ReadBytes(path), file) << "save " << save;
    }
}

// The usual separators while the line fits the reader's pieces, 1,022 characters; bare commas from
// one character more.
TEST(DefinitionWriter, SwitchesToBareCommasJustPastTheLinePieceLength) {
    const std::string fixed = "90,\t,\ta,\tcar,\tBIG,\tx,\ty,\tnormal,\t1,\t2,\t0,\t250,\t0.700000";
    for (const std::size_t length : {std::size_t{1022}, std::size_t{1023}}) {
        SCOPED_TRACE(length);
        // fixed is the usual line with an empty name, so the name fills it to exactly length
        // characters.
        const std::string name(length - fixed.size(), 'm');
        const std::string written =
            ReadAndWrite("cars\n90," + name + ",a,car,BIG,x,y,normal,1,2,0,250,0.7\nend\n");
        const std::string usual =
            "90,\t" + name + ",\ta,\tcar,\tBIG,\tx,\ty,\tnormal,\t1,\t2,\t0,\t250,\t0.700000";
        ASSERT_EQ(usual.size(), length);
        const std::string bare = "90," + name + ",a,car,BIG,x,y,normal,1,2,0,250,0.700000";
        EXPECT_EQ(written, "cars\r\n" + (length == 1022 ? usual : bare) + "\r\nend\r\n");
    }
}

// A long line read whole must not come back longer than the reader's line pieces.
TEST(DefinitionWriter, LongLineStaysShortEnoughToBeReadBack) {
    const std::string longName(975, 'm');
    // The line is 1013 characters. Widening "0.7" to "0.700000" makes it 1018, and the twelve tabs
    // would make it 1030, past 1022, so bare commas are written.
    const std::string line = "90," + longName + ",a,car,BIG,x,y,normal,1,2,0,250,0.7";
    ASSERT_LE(line.size(), 1022u);
    const std::string written = ReadAndWrite("cars\n" + line + "\nend\n");
    EXPECT_EQ(written,
              "cars\r\n90," + longName + ",a,car,BIG,x,y,normal,1,2,0,250,0.700000\r\nend\r\n");
    DefinitionLists again;
    VehicleList vehicles;
    ReadDefinitionText(written, again, vehicles);
    ASSERT_EQ(again.VehicleDefList.Size(), 1u);
    EXPECT_EQ(again.VehicleDefList.First()->ModelName, longName);
}

}  // namespace
}  // namespace torqlet
