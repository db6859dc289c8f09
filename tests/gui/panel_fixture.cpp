/*
 * Builds the fixture game as text and drives the real main dialog with it. Open parses the four
 * texts into the session, creates the dialog and runs InitEditorPanel on the view. The remaining
 * helpers read or change controls directly with Win32 messages. The dialog procedure ignores every
 * message, so such a change never reaches the panel on its own, and each test calls the panel
 * function it means to check. Choose stands for a car list pick, and Current and Backup look up
 * records in the two sets.
 */
#include "gui/panel_fixture.h"

#include "colours/colour_reader.h"
#include "definitions/definition_reader.h"
#include "handling/handling_reader.h"
#include "panel/editor_panel_win.h"
#include "resources/resource_ids.h"

namespace torqlet::testing {
namespace {

// Returning FALSE for every message leaves each one to default dialog handling, so typing, ticking
// or selecting never runs panel code by itself.
INT_PTR CALLBACK PassiveDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

}  // namespace

// Mass and flags are taken as text and copied verbatim, so "1500.125" or "8000001" reach the
// reader unchanged. Between them sit the 28 fixed columns C to ad. For example,
// HandlingLine("DUP", "100") gives "DUP 100 2 4.5 ... 0.3 0 1 2\n".
std::string HandlingLine(std::string_view identifier, std::string_view mass, std::string_view flags,
                         int frontLights, int rearLights) {
    std::string line(identifier);
    line += ' ';
    line += mass;
    // C D E F G H I J K L M N O P Q R S T U V W X Y Z aa ab ac ad
    line +=
        " 2 4.5 1.4 0 0.1 -0.25 75 0.8 0.755 0.51 5 160 20.25 R D 8 0.52 1 32 1.5 0.1 0.3"
        " 0.2 20000 -0.15 -0.2 0.5 0.3 ";
    line += flags;
    // The lights are written as integers, so NODEF's -1 goes in as "-1" and tests an out-of-range
    // value.
    line += ' ' + std::to_string(frontLights) + ' ' + std::to_string(rearLights) + '\n';
    return line;
}

PanelFiles FixtureFiles() {
    PanelFiles files;
    // In file order BRAVO comes first and sorts first byte-wise; alpha sorts first ignoring case.
    std::string common = HandlingLine("BRAVO", "1200") +
                         HandlingLine("alpha", "1500.125", "8000001") + HandlingLine("DUP", "100") +
                         HandlingLine("DUP", "200") + HandlingLine("BIKE", "300", "10000") +
                         HandlingLine("BOAT", "5000", "80000") +
                         HandlingLine("PLANE", "9000", "40000") + HandlingLine("BOTH", "400") +
                         HandlingLine("NODEF", "700", "0", 4, -1) + HandlingLine("ODDCLASS", "800");
    const std::string bike = "!BIKE 0.35 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n";
    const std::string boat = "%BOAT 0.5 1 2 3 4 5 6 7 8 9 10 11 12 13\n";
    const std::string plane = "$PLANE 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18\n";
    const std::string both =
        "!BOTH 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n%BOTH 2 2 2 2 2 2 2 2 2 2 2 2 2 2\n";
    // NEWCAR is added only here and not to the backup, so reverting it fails. The special lines
    // follow the vehicle lines: "!" bike with 15 values, "%" boat with 14, "$" plane with 18, and
    // BOTH has a bike line and a boat line.
    files.handling = common + HandlingLine("NEWCAR", "50") + bike + boat + plane + both;
    // The backup differs in alpha's mass and flags and in the bike's values.
    files.backup = HandlingLine("alpha", "1111", "21") + common +
                   "!BIKE 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9\n" + boat + plane + both;
    // Wheel objects 250, 251 and 252 have lamp_post 300 between them, so item numbering must skip
    // it. In each cars line the fifth field names the handling vehicle and the last two fields are
    // wheel model and wheel size. The bike line has neither. ODDCLASS has an unknown class and
    // wheel 999. NODEF, NEWCAR and BOTH have no cars line.
    files.definitions =
        "objs\n"
        "250, wheel_sport, generic, 1, 20\n"
        "251, wheel_truck, generic, 1, 20\n"
        "300, lamp_post, generic, 1, 50\n"
        "252, wheel_lite, generic, 1, 20\n"
        "end\n"
        "cars\n"
        "90, alpha, alpha, car, alpha, ALPHA, null, executive, 10, 0, 0, 251, 0.7\n"
        "91, bravo, bravo, car, BRAVO, BRAVO, null, normal, 10, 0, 0, 250, 0.655\n"
        "92, bike, bike, bike, BIKE, BIKE, null, motorbike, 10, 0, 0\n"
        "93, boat, boat, boat, BOAT, BOAT, null, leisureboat, 10, 0, 0, 251, 1.5\n"
        "94, plane, plane, plane, PLANE, PLANE, null, ignore, 10, 0, 0, 251\n"
        "95, odd, odd, car, ODDCLASS, ODD, null, sportscar, 10, 0, 0, 999, 0.5\n"
        "96, dup, dup, car, DUP, DUP, null, taxi, 10, 0, 0, 252, 0.6\n"
        "end\n";
    // Only alpha, bravo and boat get a colour entry. The tests expect the colours command to be
    // enabled for alpha and BOAT and grey for the vehicles without an entry.
    files.colours =
        "col\n"
        "0,0,0\t# 0 black\tblack\n"
        "255,255,255\t# 1 white\twhite\n"
        "end\n"
        "car\n"
        "alpha, 0,1\n"
        "bravo, 1,0\n"
        "boat, 1,1\n"
        "end\n";
    return files;
}

// Both handling sets are read before the definitions, and the definitions are linked against
// CurrentSet's list, so pVehicleDef is set on the current records. InitEditorPanel runs last so it
// sees the loaded session and the dialog.
void PanelTest::Open(const PanelFiles& files) {
    ReadColourText(files.colours, session.colours);
    ReadHandlingText(files.handling, session.CurrentSet);
    ReadHandlingText(files.backup, session.BackupSet);
    ReadDefinitionText(files.definitions, session.definitions, session.CurrentSet.HandlingList);
    dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_MAIN), nullptr,
                                PassiveDialogProc, 0);
    ASSERT_NE(dialog, nullptr) << "dialog template 101 missing";
    view.mainWindow = dialog;
    InitEditorPanel(view);
}

// Open may not have run or may have failed, so the dialog is destroyed only if it exists.
void PanelTest::TearDown() {
    if (dialog)
        DestroyWindow(dialog);
}

// The buffer has room for the terminator. It is then cut to the count actually copied, so no
// trailing NULs remain and texts of any length, such as 301 characters, compare exactly.
std::string PanelTest::Text(int id) const {
    HWND control = GetDlgItem(dialog, id);
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

void PanelTest::Type(int id, const char* text) const {
    SetDlgItemTextA(dialog, id, text);
}

int PanelTest::Selection(int id) const {
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

void PanelTest::Select(int id, int item) const {
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
}

int PanelTest::ItemCount(int id) const {
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCOUNT, 0, 0));
}

std::string PanelTest::ItemText(int id, int item) const {
    char buffer[256] = {};
    SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

bool PanelTest::Checked(int id) const {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void PanelTest::Tick(int id, bool ticked) const {
    CheckDlgButton(dialog, id, ticked ? BST_CHECKED : BST_UNCHECKED);
}

bool PanelTest::Enabled(int id) const {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != 0;
}

// GetMenuState returns -1 when the menu or item does not exist, and that case counts as not
// enabled, just like a greyed item.
bool PanelTest::ColoursCommandEnabled() const {
    const UINT menuState = GetMenuState(GetMenu(dialog), IDM_COLOURS, MF_BYCOMMAND);
    return menuState != static_cast<UINT>(-1) && (menuState & MF_GRAYED) == 0;
}

// Occurrence is counted down only on matching items. With occurrence 1, the first "DUP" compares 1
// and fails, leaving 0, and the second compares 0 and is picked. A miss is a non-fatal failure.
void PanelTest::Choose(std::string_view name, int occurrence) {
    for (int item = 0; item < ItemCount(IDC_CAR_LIST); ++item) {
        if (ItemText(IDC_CAR_LIST, item) == name && occurrence-- == 0) {
            Select(IDC_CAR_LIST, item);
            SelectVehicle(view);
            return;
        }
    }
    ADD_FAILURE() << "no car list item " << name;
}

HandlingRecord& PanelTest::Current(const char* identifier) {
    HandlingRecord* record = FindHandlingRecord(session.CurrentSet.HandlingList, identifier);
    EXPECT_NE(record, nullptr) << identifier;
    return *record;
}

HandlingRecord& PanelTest::Backup(const char* identifier) {
    HandlingRecord* record = FindHandlingRecord(session.BackupSet.HandlingList, identifier);
    EXPECT_NE(record, nullptr) << identifier;
    return *record;
}

}  // namespace torqlet::testing
