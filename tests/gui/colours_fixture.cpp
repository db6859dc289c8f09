/*
 * Builds the fixture for the colours dialog tests from three small inline files, a colour file, a
 * handling file and a definitions file, where the last two are generated from one list of
 * identifiers. The constructor reads them into the fixture's members, and the handling list must
 * be filled before the definitions are read, because the definitions reader is given it. A test
 * then opens the modeless dialog for one identifier and drives it by sending combo box messages
 * and WM_COMMAND notifications by hand. It reads the results back as item text, item data and the
 * pairs held in the colour data.
 */
#include "gui/colours_fixture.h"

#include <cctype>

#include "colours/colour_reader.h"
#include "definitions/definition_reader.h"
#include "handling/handling_reader.h"
#include "resources/resource_ids.h"

namespace torqlet::testing {

namespace {

// Palette names in order of first appearance: black, white, Red, blue; sorted: black first.
// The car section holds every shape the dialog must cope with: differing pairs (sedan), equal
// pairs (vanish), no pairs (bare), one pair (lonely), two sets of one name (twin), a set without
// a definition (orphan) and a colour number the palette lacks (odd).
constexpr const char* kColourFile =
    "col\n"
    "0,0,0\t\t# 0 coal black\t\tblack\n"
    "255,255,255\t\t# 1 snow white\t\twhite\n"
    "300,10,20\t\t# 2 hot red\t\tRed\n"
    "0,0,200\t\t# 3 deep blue\t\tblue\n"
    "end\n"
    "car\n"
    "sedan, 1,2, 2,3, 3,0\n"
    "vanish, 1,1, 2,2\n"
    "bare, x\n"
    "lonely, 1,1\n"
    "twin, 0,1\n"
    "twin, 2,3\n"
    "orphan, 1,2\n"
    "odd, 1,9\n"
    "end\n";

// Each identifier gets one handling line and one definition; orphan is left out, so its colour set
// has no vehicle to belong to.
constexpr const char* kVehicles[] = {"SEDAN", "VANISH", "BARE", "LONELY", "TWIN", "ODD"};

// The byte is cast to unsigned char before tolower, since a negative char value is undefined
// there; "SEDAN" becomes "sedan".
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Every line carries the same values after its identifier, so the records differ only by name.
std::string HandlingText() {
    std::string text;
    for (const char* id : kVehicles) {
        text += std::string(id) +
                " 1100.0 1.9 3.8 1.5 0.0 0.05 0.10 75 0.84 0.83 0.54 4 133.0 24.1 F P 5.91 0.60 "
                "0 35.0 1.71 0.12 0.20 1.00 8500 0.25 -0.15 0.50 0.0 0 1 1\n";
    }
    return text;
}

// The vehicle name (third field) is the lower-case identifier; the model name differs from it.
std::string DefinitionText() {
    std::string text = "cars\n";
    // Numbers run from 90 in list order, so SEDAN gets 90 and ODD gets 95; the model name reuses
    // the number.
    int id = 90;
    for (const char* vehicle : kVehicles) {
        const std::string number = std::to_string(id++);
        // For SEDAN this yields "90, model90, sedan, car, SEDAN, GAME, ...", with the upper-case
        // identifier in the fifth field.
        text += number + ", model" + number + ", " + Lower(vehicle) + ", car, " + vehicle +
                ", GAME, null, normal, 10, 7, 0, 250, 0.7\n";
    }
    return text + "end\n";
}

}  // namespace

ColoursDialogTest::ColoursDialogTest() {
    ReadColourText(kColourFile, colours);
    // Handling must be read first: the definitions reader below takes the filled handling list.
    ReadHandlingText(HandlingText(), handling);
    ReadDefinitionText(DefinitionText(), definitions, handling.HandlingList);
    // A non-zero entry lets a test compare this array with what reaches ChooseColour, where
    // FakePrompts copies all 16 entries.
    customColours[5] = RGB(7, 8, 9);
}

ColoursDialogTest::~ColoursDialogTest() {
    // Null when Open was never called or creation failed.
    if (dialog)
        DestroyWindow(dialog);
}

ColoursDialogInput ColoursDialogTest::InputFor(const char* identifier) {
    const HandlingRecord* shown = FindHandlingRecord(handling.HandlingList, identifier);
    // EXPECT rather than ASSERT, so an unknown identifier still returns an input, one with a null
    // vehicle.
    EXPECT_NE(shown, nullptr) << identifier;
    const VehicleDef* definition = shown ? shown->pVehicleDef : nullptr;
    EXPECT_NE(definition, nullptr) << identifier;
    return {colours, definitions, definition, prompts, customColours};
}

void ColoursDialogTest::Open(const char* identifier) {
    const ColoursDialogInput input = InputFor(identifier);
    // ASSERT in a void function returns early, so a missing vehicle never reaches the dialog.
    ASSERT_NE(input.shownVehicle, nullptr) << identifier;
    Open(input);
}

void ColoursDialogTest::Open(const ColoursDialogInput& input) {
    // CreateDialogParamW hands the input's address to the dialog procedure as the WM_INITDIALOG
    // lParam.
    dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_COLOURS), nullptr,
                                ColoursDialogProc, reinterpret_cast<LPARAM>(&input));
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
}

LRESULT ColoursDialogTest::Send(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendDlgItemMessageA(dialog, id, message, wParam, lParam);
}

std::string ColoursDialogTest::ItemText(int id, LRESULT index) const {
    if (index < 0)
        return "<none>";
    char text[256] = {};
    Send(id, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

std::string ColoursDialogTest::WindowText(int id) const {
    char text[256] = {};
    // GetDlgItemTextA truncates to 255 characters plus the terminator.
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

LRESULT ColoursDialogTest::SelectedColour(int id) const {
    const LRESULT selected = Selection(id);
    if (selected < 0)
        return -1;
    // Each item's data is a PaletteColour pointer; nIndex is its palette position.
    return Item<PaletteColour>(id, selected)->nIndex;
}

void ColoursDialogTest::Choose(int id, LRESULT index) const {
    // CB_SETCURSEL raises no CBN_SELCHANGE, so the notification is sent by hand, carrying the
    // control handle as a real one does.
    Send(id, CB_SETCURSEL, static_cast<WPARAM>(index));
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(Control(id)));
}

void ColoursDialogTest::Click(int id) const {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(Control(id)));
}

std::vector<std::pair<int, int>> ColoursDialogTest::Pairs(const char* name) const {
    std::vector<std::pair<int, int>> pairs;
    // Twin has two sets; only the one this lookup finds is listed. An unknown name gives an empty
    // vector.
    const CarColourSet* set = FindColourSet(colours, name);
    if (!set)
        return pairs;
    for (const ColourPair* pair = set->pFirstPair; pair; pair = pair->pNext) {
        pairs.emplace_back(pair->nColour1, pair->nColour2);
    }
    // The tail must stay the last reachable pair, or the next append goes astray.
    const ColourPair* last = set->pFirstPair;
    while (last && last->pNext) last = last->pNext;
    EXPECT_EQ(set->pLastPair, last) << name;
    return pairs;
}

}  // namespace torqlet::testing
