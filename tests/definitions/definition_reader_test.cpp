/*
 * Tests ReadDefinitionText and ReadVehicleDefinitions. They read definition text into
 * DefinitionLists: every line kept in IdeLineList, with vehicle and object lines also parsed into
 * VehicleDefList and ObjectDefList. Each vehicle definition is linked to the HandlingRecord whose
 * Identifier matches its handling field. When a FileFindings is passed, each line dropped or
 * changed is reported with its line number, a reason and the original text. Many tests write the
 * lists back with DefinitionFileText, so a read is judged by the CRLF text it produces.
 */
#include "definitions/definition_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "definitions/definition_writer.h"
#include "support/temp_dir.h"

namespace torqlet {
namespace {

// The eleven fields every vehicle line needs, with the type word in the fourth place.
std::string VehicleLine(const std::string& type, const std::string& wheelFields = "") {
    // Fields are model id, model name, vehicle name, type word, handling identifier, two kept
    // texts, class and three numbers. wheelFields adds the wheel model and size some types
    // require.
    return "90, sedan, Sedan, " + type + ", sedan, kept1, kept2, normal, 10, 7, 0" + wheelFields;
}

std::string InCars(const std::string& line) {
    return "cars\n" + line + "\nend\n";
}
std::string InObjs(const std::string& line) {
    return "objs\n" + line + "\nend\n";
}

// Groups the outputs so report tests can pass all three.
struct Loaded {
    DefinitionLists lists;
    VehicleList vehicles;
    FindingList report;
};

// snprintf truncates to the size of Identifier and terminates the copy.
void AddVehicle(VehicleList& vehicles, const char* identifier) {
    HandlingRecord record;
    std::snprintf(record.Identifier, sizeof record.Identifier, "%s", identifier);
    vehicles.Append(record);
}

// Parsed lines become placeholders and other lines their text, so order and content can be
// compared as strings.
std::vector<std::string> KeptTexts(const DefinitionLists& lists) {
    std::vector<std::string> texts;
    for (const IdeLine& line : lists.IdeLineList) {
        // A line that points at a vehicle definition is shown as "<vehicle>", one that points at
        // an object as "<object>".
        texts.emplace_back(line.definition ? "<vehicle>" : line.object ? "<object>" : line.text);
    }
    return texts;
}

TEST(DefinitionReader, KeptLinesComeBackByteForByteWithCrLf) {
    const std::string file =
        "# definitions\n"
        "\n"
        "peds\n"
        "1, man, Man,\tweird  , x\n"
        "end\n"
        "Cars\n"
        "# a comment does not close the section\n"
        "90,\tsedan,\tSedan,\tcar,\tsedan,\tkept1,\tkept2,\tnormal,\t10,\t7,\t0,\t250,\t0.700000\n"
        "END\n"
        "OBJS\n"
        "250,\twheel_rim,\trim,\t1,\t30\n"
        "eNd\n"
        "   \n"
        "100%s %d\n";
    // The expected text is the file with each LF turned into CRLF. The tab-separated definitions
    // are already in the writer's format, so they come back unchanged. The odd peds line and
    // "100%s %d" are copied, not formatted.
    std::string expected;
    for (char c : file) {
        expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    // LF and CRLF input must give the same lists and the same output.
    for (const std::string& input : {file, expected}) {
        DefinitionLists lists;
        VehicleList vehicles;
        ReadDefinitionText(input, lists, vehicles);
        EXPECT_EQ(lists.VehicleDefList.Size(), 1u);
        EXPECT_EQ(lists.ObjectDefList.Size(), 1u);
        EXPECT_EQ(DefinitionFileText(lists), expected);
    }
}

TEST(DefinitionReader, LastLineIsReadOnceWithOrWithoutLineFeed) {
    // A final line without a line feed must be read once, not dropped or doubled.
    for (const std::string& file : {std::string("# a\n# b\n"), std::string("# a\n# b")}) {
        DefinitionLists lists;
        VehicleList vehicles;
        ReadDefinitionText(file, lists, vehicles);
        EXPECT_EQ(KeptTexts(lists), (std::vector<std::string>{"# a", "# b"})) << file;
    }
}

TEST(DefinitionReader, OnlyAWholeEndLineInAnyCaseClosesTheSection) {
    struct Case {
        const char* endLine;
        bool closes;
    } cases[] = {{"end", true},   {"END", true},   {"End", true},  {"end ", false},
                 {" end", false}, {"end,", false}, {"ends", false}};
    for (const Case& c : cases) {
        // After a closing line the vehicle line is plain text; otherwise it is still parsed.
        DefinitionLists lists;
        VehicleList vehicles;
        ReadDefinitionText("cars\n" + std::string(c.endLine) + "\n" + VehicleLine("boat") + "\n",
                           lists, vehicles);
        // An "end" that does not close leaves the reader in the cars section, so the boat line is
        // parsed. Otherwise the boat line is just text.
        EXPECT_EQ(lists.VehicleDefList.Size(), c.closes ? 0u : 1u) << '"' << c.endLine << '"';
        // A closing "end" is kept; one that does not close is dropped as a short vehicle line.
        EXPECT_EQ(lists.IdeLineList.Size(), c.closes ? 3u : 2u) << '"' << c.endLine << '"';
    }
}

TEST(DefinitionReader, SectionHeadersAreWholeLinesInAnyCase) {
    struct Case {
        const char* header;
        std::size_t vehicles;
    } cases[] = {{"cars", 1}, {"CARS", 1}, {"cArS", 1}, {"cars ", 0}, {" cars", 0}, {"# cars", 0}};
    for (const Case& c : cases) {
        DefinitionLists lists;
        VehicleList vehicles;
        ReadDefinitionText(std::string(c.header) + "\n" + VehicleLine("boat") + "\n", lists,
                           vehicles);
        EXPECT_EQ(lists.VehicleDefList.Size(), c.vehicles) << '"' << c.header << '"';
    }
}

TEST(DefinitionReader, TypeWordDecidesCodeAndCompulsoryFields) {
    struct Case {
        std::string line;
        bool accepted;
        std::int32_t type = 0;
        std::int32_t wheelModel = 0;
        // Fields left at zero for rejected cases, which are never compared.
        float wheelSize = 0;
    } cases[] = {
        {VehicleLine("car", ", 250"), false},
        {VehicleLine("car"), false},
        {VehicleLine("car", ", 250, 0.7"), true, kVehicleCar, 250, 0.7f},
        {VehicleLine("Car"), true, kVehicleCar, 0, 0},
        {VehicleLine("boat"), true, kVehicleBoat, 0, 0},
        {VehicleLine("heli"), true, kVehicleHeli, 0, 0},
        {VehicleLine("BIKE", ", 251"), true, kVehicleBike, 251, 0},
        {VehicleLine("plane"), false},
        {VehicleLine("plane", ", 252"), true, kVehiclePlane, 252, 0},
        {VehicleLine("Plane"), true, kVehiclePlane, 0, 0},
        {VehicleLine("truck", ", 5, 1.5, 99"), true, kVehicleCar, 5, 1.5f},
        {"90, sedan, Sedan, boat, sedan, kept1, kept2, normal, 10, 7", false},
    };
    for (const Case& c : cases) {
        DefinitionLists lists;
        VehicleList vehicles;
        ReadDefinitionText(InCars(c.line), lists, vehicles);
        ASSERT_EQ(lists.VehicleDefList.Size(), c.accepted ? 1u : 0u) << c.line;
        // A dropped line is not kept as text either.
        EXPECT_EQ(lists.IdeLineList.Size(), c.accepted ? 3u : 2u) << c.line;
        if (!c.accepted)
            continue;
        const VehicleDef& def = *lists.VehicleDefList.First();
        EXPECT_EQ(def.nVehicleType, c.type) << c.line;
        EXPECT_EQ(def.nWheelModelId, c.wheelModel) << c.line;
        EXPECT_EQ(def.fWheelSize, c.wheelSize) << c.line;
    }
}

TEST(DefinitionReader, VehicleFieldsAreConvertedAsTheirForms) {
    DefinitionLists lists;
    VehicleList vehicles;
    ReadDefinitionText(
        InCars(
            " ,90.9x,,sedan \t Sedan\tcar sedanId k1 k2 poorfamily -3 300 0X1Fzz 250 7e-1 extra"),
        lists, vehicles);
    ASSERT_EQ(lists.VehicleDefList.Size(), 1u);
    const VehicleDef& def = *lists.VehicleDefList.First();
    EXPECT_EQ(def.nModelId, 90);
    EXPECT_EQ(def.ModelName, "sedan");
    EXPECT_EQ(def.VehicleName, "Sedan");
    EXPECT_EQ(def.HandlingId, "sedanId");
    EXPECT_EQ(def.KeptText1, "k1");
    EXPECT_EQ(def.KeptText2, "k2");
    EXPECT_EQ(def.VehicleClass, "poorfamily");
    EXPECT_EQ(def.nKept1, -3);
    EXPECT_EQ(def.nKept2, 300);
    EXPECT_EQ(def.nKeptHex, 0x1Fu);
    EXPECT_EQ(def.nWheelModelId, 250);
    EXPECT_EQ(def.fWheelSize, 0.7f);
}

TEST(DefinitionReader, ObjectLinesNeedFourFieldsAndCountUpToFourNumbers) {
    struct Case {
        const char* line;
        bool accepted;
        std::int32_t count = 0;
        std::int32_t numbers[4] = {};
    } cases[] = {
        {"300, wheel_rim, rim", false},
        {"300, wheel_rim, rim, 1", true, 1, {1, 0, 0, 0}},
        {"300, wheel_rim, rim, 1, 30.5, 0", true, 3, {1, 30, 0, 0}},
        {"300, wheel_rim, rim, 1, 30.5, -2, 4, 5, 6", true, 4, {1, 30, -2, 4}},
    };
    for (const Case& c : cases) {
        DefinitionLists lists;
        VehicleList vehicles;
        ReadDefinitionText(InObjs(c.line), lists, vehicles);
        ASSERT_EQ(lists.ObjectDefList.Size(), c.accepted ? 1u : 0u) << c.line;
        EXPECT_EQ(lists.IdeLineList.Size(), c.accepted ? 3u : 2u) << c.line;
        if (!c.accepted)
            continue;
        const ObjectDef& object = *lists.ObjectDefList.First();
        EXPECT_EQ(object.nModelId, 300);
        EXPECT_EQ(object.ModelName, "wheel_rim");
        EXPECT_EQ(object.KeptName, "rim");
        EXPECT_EQ(object.nNumberCount, c.count) << c.line;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(object.Numbers[i], c.numbers[i]) << c.line;
    }
}

TEST(DefinitionReader, BlankLinesInsideSectionsAreDroppedAndOutsideKept) {
    DefinitionLists lists;
    VehicleList vehicles;
    ReadDefinitionText("\ncars\n\n" + VehicleLine("boat") + "\nend\nobjs\n\nend\n\n", lists,
                       vehicles);
    // Blank lines inside cars and objs vanish, while those before and after the sections stay as
    // kept lines.
    EXPECT_EQ(KeptTexts(lists),
              (std::vector<std::string>{"", "cars", "<vehicle>", "end", "objs", "end", ""}));
}

TEST(DefinitionReader, LinksEachDefinitionToItsVehicleTheLastOneWinning) {
    DefinitionLists lists;
    VehicleList vehicles;
    AddVehicle(vehicles, "sedan");
    AddVehicle(vehicles, "taxi");
    AddVehicle(vehicles, "bus");
    // Linking matches identifiers with case: "Taxi" finds no "taxi". The second definition naming
    // "sedan" replaces the first's link. A second cars section is read too, and so is its last
    // line, which has no line feed.
    ReadDefinitionText(
        "cars\n"
        "1, first, First, boat, sedan, a, b, normal, 0, 0, 0\n"
        "2, second, Second, boat, sedan, a, b, normal, 0, 0, 0\n"
        "3, third, Third, boat, Taxi, a, b, normal, 0, 0, 0\n"
        "end\n"
        "cars\n"
        "4, fourth, Fourth, boat, bus, a, b, normal, 0, 0, 0",  // the file's last line
        lists, vehicles);
    ASSERT_EQ(lists.VehicleDefList.Size(), 4u);
    const HandlingRecord* sedan = vehicles.First();
    ASSERT_NE(sedan->pVehicleDef, nullptr);
    EXPECT_EQ(sedan->pVehicleDef->ModelName, "second");
    EXPECT_EQ(sedan->pNext->pVehicleDef, nullptr);  // "Taxi" is not "taxi"
    ASSERT_NE(sedan->pNext->pNext->pVehicleDef, nullptr);
    EXPECT_EQ(sedan->pNext->pNext->pVehicleDef->ModelName, "fourth");
}

TEST(DefinitionReader, LongTextsAreKeptWhole) {
    // 40 and 20 characters, to show that names and identifiers are kept whole in definitions and
    // objects.
    const std::string longName(40, 'm');
    const std::string longId(20, 'h');
    DefinitionLists lists;
    VehicleList vehicles;
    ReadDefinitionText(
        InCars("90, " + longName + ", Sedan, boat, " + longId + ", a, b, normal, 10, 7, 0") +
            InObjs("300, wheel_" + longName + ", " + longName + ", 1"),
        lists, vehicles);
    ASSERT_EQ(lists.VehicleDefList.Size(), 1u);
    EXPECT_EQ(lists.VehicleDefList.First()->ModelName, longName);
    EXPECT_EQ(lists.VehicleDefList.First()->HandlingId, longId);
    ASSERT_EQ(lists.ObjectDefList.Size(), 1u);
    EXPECT_EQ(lists.ObjectDefList.First()->KeptName, longName);
    // The long identifier is written with the usual ",\t" separators.
    EXPECT_NE(DefinitionFileText(lists).find(",\t" + longId + ",\t"), std::string::npos);
}

TEST(DefinitionReader, LongLinesAreReadInPiecesOf1022ButAnExactFitIsOneLine) {
    const std::string exact = "#" + std::string(1021, 'x');
    const std::string longer = "#" + std::string(1099, 'y');
    DefinitionLists lists;
    VehicleList vehicles;
    ReadDefinitionText(exact + "\n" + longer + "\nlast\n", lists, vehicles);
    // The reader takes lines in pieces of 1022 characters. The 1022-character line stays one line,
    // while the 1100-character one becomes 1022 characters and then the remaining 78 as a line of
    // its own.
    EXPECT_EQ(KeptTexts(lists), (std::vector<std::string>{exact, longer.substr(0, 1022),
                                                          longer.substr(1022), "last"}));
    // A second save of an exact-fit line writes the same bytes, with no blank line added.
    const std::string saved = DefinitionFileText(lists);
    DefinitionLists again;
    ReadDefinitionText(saved, again, vehicles);
    // If the exact fit were written with an extra line break, the second read would add a blank
    // line and the bytes would differ.
    EXPECT_EQ(DefinitionFileText(again), saved);
}

TEST(DefinitionReader, ReportsEveryLineItDropsOrChanges) {
    Loaded loaded;
    AddVehicle(loaded.vehicles, "sedan");
    const std::string longLine = "#" + std::string(1030, 'z');
    ReadDefinitionText(
        "cars\n"                                                       // 1
        "90, sedan, Sedan, boat, sedan, a, b, normal, 10\n"            // 2
        "91, coupe, Coupe, car, coupe, a, b, normal, 10, 7, 0, 250\n"  // 3
        "92, jet, Jet, plane, jet, a, b, normal, 10, 7, 0\n"           // 4
        "\n"                                                           // 5
        "end \n"                                                       // 6
        "93, van, Van, boat, sedan, a, b, normal, 10, 7, 0\n"          // 7
        "end\n"                                                        // 8
        "objs\n"                                                       // 9
        "300, wheel_rim, rim\n"                                        // 10
        "\n"                                                           // 11
        "end\n"                                                        // 12
        "# before\rafter\n" +                                          // 13
            longLine +
            "\n",  // 14
        loaded.lists, loaded.vehicles, FileFindings(&loaded.report, "default.ide"));
    std::vector<std::pair<int, std::string>> found;
    for (const Finding& finding : loaded.report.findings) {
        found.emplace_back(finding.line, finding.reason);
    }
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "vehicle line: 11 fields needed, 9 found"},
        {3, "vehicle line of type car: 13 fields needed, 12 found"},
        {4, "vehicle line of type plane: 12 fields needed, 11 found"},
        {5, "blank line inside the cars section"},
        {6,
         "vehicle line: 11 fields needed, 1 found (an \"end\" with blanks around it does not "
         "close the section)"},
        {10, "object line: 4 fields needed, 3 found"},
        {11, "blank line inside the objs section"},
        {13, "text after a carriage return inside the line is not read"},
        {14,
         "line longer than 1022 characters: the rest is read and written as lines of their own"},
    };
    EXPECT_EQ(found, expected);
    ASSERT_EQ(loaded.report.findings.size(), expected.size());
    // The finding keeps the line as it appeared in the file, here the twelve-field coupe line.
    EXPECT_EQ(loaded.report.findings[1].text,
              "91, coupe, Coupe, car, coupe, a, b, normal, 10, 7, 0, 250");
}

TEST(DefinitionReader, ReportsDefinitionsThatNameNoVehicle) {
    Loaded loaded;
    AddVehicle(loaded.vehicles, "sedan");
    ReadDefinitionText(
        "cars\n"
        "1, first, First, boat, sedan, a, b, normal, 0, 0, 0\n"
        "2, second, Second, boat, Sedan, a, b, normal, 0, 0, 0\n"
        "end\n",
        loaded.lists, loaded.vehicles, FileFindings(&loaded.report, "default.ide"));
    // Only the second definition is reported, because "Sedan" differs from "sedan" in case.
    ASSERT_EQ(loaded.report.findings.size(), 1u);
    const Finding& finding = loaded.report.findings[0];
    EXPECT_EQ(finding.line, 3);
    EXPECT_EQ(finding.reason,
              "definition second names handling identifier Sedan, which no "
              "vehicle has");
    EXPECT_EQ(finding.text, "2, second, Second, boat, Sedan, a, b, normal, 0, 0, 0");
    // The unmatched line is kept in the file but cannot be edited.
    EXPECT_EQ(finding.fate, LineFate::KeptNotEditable);
}

TEST(DefinitionReader, TellsMissingUnreadableAndLoadedFilesApart) {
    testing::TempDir dir;
    // dir.Write creates the "data" folder, which the unreadable case then opens as a file.
    const std::string path = dir.Write("data/default.ide", InCars(VehicleLine("boat")));
    Loaded loaded;
    EXPECT_EQ(ReadVehicleDefinitions(path, loaded.lists, loaded.vehicles), FileState::Loaded);
    EXPECT_EQ(loaded.lists.VehicleDefList.Size(), 1u);

    Loaded missing;
    EXPECT_EQ(ReadVehicleDefinitions(dir.File("data/none.ide"), missing.lists, missing.vehicles),
              FileState::Missing);
    Loaded unreadable;  // a folder exists but cannot be read as a file
    EXPECT_EQ(ReadVehicleDefinitions(dir.File("data"), unreadable.lists, unreadable.vehicles),
              FileState::Unreadable);
    // A file that fails to load leaves no kept lines behind.
    EXPECT_TRUE(missing.lists.IdeLineList.Empty());
    EXPECT_TRUE(unreadable.lists.IdeLineList.Empty());
}

TEST(VehicleDef, WheelEntriesAreObjectsNamedWheelUnderscore) {
    struct Case {
        const char* name;
        bool wheel;
    } cases[] = {{"wheel_rim", true}, {"wheel_", true},    {"Wheel_rim", false},
                 {"wheel", false},    {"wheelrim", false}, {"x_wheel_", false}};
    for (const Case& c : cases) {
        ObjectDef object;
        object.ModelName = c.name;
        EXPECT_EQ(IsWheelEntry(object), c.wheel) << c.name;
    }
}

}  // namespace
}  // namespace torqlet
