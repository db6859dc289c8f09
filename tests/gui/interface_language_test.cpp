// The interface's two languages: the tables against the templates, and the switch in the menu.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/app_state_win.h"
#include "app/main_dialog_win.h"
#include "e2e/small_game.h"
#include "gui/fake_prompts.h"
#include "gui/memory_settings.h"
#include "resources/interface_texts_win.h"
#include "resources/resource_ids.h"
#include "support/temp_dir.h"

namespace torqlet::testing {
namespace {

// The -1 length converts through the terminator, so the result is terminated and compares with the
// UTF-8 literals in these tests.
std::string Utf8(const wchar_t* wide) {
    char text[512] = {};
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

std::string ControlText(HWND window) {
    wchar_t text[256] = {};
    // Reads at most 255 characters plus the terminator.
    GetWindowTextW(window, text, 256);
    return Utf8(text);
}

// With byPosition TRUE the item is a position in the menu, otherwise a command id.
std::string MenuText(HMENU menu, UINT item, BOOL byPosition) {
    wchar_t text[256] = {};
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    // Only the string is asked for; cch gives the buffer size in characters.
    info.fMask = MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 256;
    GetMenuItemInfoW(menu, item, byPosition, &info);
    return Utf8(text);
}

// Cyrillic letters in UTF-8 are all bytes of 0x80 and above, so this separates English captions
// from Russian ones; an empty text counts as ASCII.
bool IsAscii(const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

// A set, so neither order nor duplicates in a table affect the comparisons.
std::set<int> IdsOf(std::span<const InterfaceText> texts) {
    std::set<int> ids;
    for (const InterfaceText& text : texts) ids.insert(text.id);
    return ids;
}

// Returning FALSE for every message leaves all handling to the default dialog code, so the
// captions stay as the template has them.
INT_PTR CALLBACK BareDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// A template as it stands, with no code of ours run on it.
HWND CreateBare(int templateId) {
    return CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), nullptr,
                              BareDialogProc, 0);
}

// The Russian table holds the template's captions, the English one the same ids, and every
// control with a Russian caption is in them: no caption stays Russian in English.
TEST(InterfaceTexts, TablesMatchTheTemplates) {
    struct Case {
        int templateId;
        std::span<const InterfaceText> russian;
        std::span<const InterfaceText> english;
    };
    for (const Case& c :
         {Case{IDD_MAIN, MainDialogTexts(Language::Russian), MainDialogTexts(Language::English)},
          Case{IDD_COLOURS, ColoursDialogTexts(Language::Russian),
               ColoursDialogTexts(Language::English)}}) {
        SCOPED_TRACE(c.templateId);
        HWND dialog = CreateBare(c.templateId);
        ASSERT_NE(dialog, nullptr);
        for (const InterfaceText& text : c.russian) {
            // Id 0 stands for the dialog's own caption.
            HWND control = text.id == 0 ? dialog : GetDlgItem(dialog, text.id);
            ASSERT_NE(control, nullptr) << text.id;
            EXPECT_EQ(ControlText(control), text.text) << text.id;
        }
        // The English table must translate exactly the ids that the Russian one lists.
        EXPECT_EQ(IdsOf(c.russian), IdsOf(c.english));
        for (const InterfaceText& text : c.english) EXPECT_TRUE(IsAscii(text.text)) << text.id;
        const std::set<int> translated = IdsOf(c.russian);
        // Only direct children are walked, GW_CHILD for the first and GW_HWNDNEXT for each next.
        for (HWND child = GetWindow(dialog, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsAscii(ControlText(child))) {
                // Any child whose caption is not ASCII must be in the table, or it would stay
                // Russian after a switch to English.
                EXPECT_TRUE(translated.count(GetDlgCtrlID(child))) << ControlText(child);
            }
        }
        DestroyWindow(dialog);
    }
}

TEST(InterfaceTexts, MenuTableMatchesTheTemplate) {
    HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAIN_MENU));
    ASSERT_NE(menu, nullptr);
    const auto bar = MenuBarTexts(Language::Russian);
    // The bar is compared by position, item for item, so an extra or missing top-level entry fails
    // here.
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(bar.size()));
    for (UINT position = 0; position < bar.size(); ++position) {
        EXPECT_EQ(MenuText(menu, position, TRUE), bar[position]);
    }
    for (const InterfaceText& text : MenuCommandTexts(Language::Russian)) {
        // Command items are found by id, so their place in the submenus does not matter.
        EXPECT_EQ(MenuText(menu, static_cast<UINT>(text.id), FALSE), text.text) << text.id;
    }
    EXPECT_EQ(IdsOf(MenuCommandTexts(Language::Russian)),
              IdsOf(MenuCommandTexts(Language::English)));
    DestroyMenu(menu);
}

TEST(InterfaceTexts, LanguageCodes) {
    EXPECT_EQ(LanguageFromCode("en"), Language::English);
    EXPECT_EQ(LanguageFromCode("ru"), Language::Russian);
    // Only the exact lower-case codes are accepted: case, a trailing space, an unknown code and
    // the empty string all give no language.
    for (const char* other : {"", "EN", "de", "en "})
        EXPECT_EQ(LanguageFromCode(other), std::nullopt);
    EXPECT_STREQ(LanguageCode(Language::English), "en");
    EXPECT_STREQ(LanguageCode(Language::Russian), "ru");
}

// Tab goes column by column and group by group, as the dialog shows them: the class right after
// the vehicle list, the flag grid last, column by column.
TEST(MainDialogTemplate, TabOrderFollowsTheLayout) {
    const std::vector<int> expected = {
        IDC_CAR_LIST, IDC_CLASS,
        // Design, dimensions, centre of mass
        IDC_MASS, IDC_PERCENT_SUBMERGED, IDC_SEAT_OFFSET_DISTANCE, IDC_DIMENSIONS_X,
        IDC_DIMENSIONS_Y, IDC_DIMENSIONS_Z, IDC_CENTRE_OF_MASS_X, IDC_CENTRE_OF_MASS_Y,
        IDC_CENTRE_OF_MASS_Z,
        // Traction and steering, transmission
        IDC_TRACTION_MULTIPLIER, IDC_TRACTION_LOSS, IDC_TRACTION_BIAS, IDC_STEERING_LOCK,
        IDC_NUMBER_OF_GEARS, IDC_MAX_VELOCITY, IDC_ENGINE_ACCELERATION, IDC_DRIVE_TYPE,
        IDC_ENGINE_TYPE,
        // Suspension, brakes, wheels
        IDC_SUSPENSION_FORCE_LEVEL, IDC_SUSPENSION_DAMPING_LEVEL, IDC_SUSPENSION_UPPER_LIMIT,
        IDC_SUSPENSION_LOWER_LIMIT, IDC_SUSPENSION_BIAS, IDC_SUSPENSION_ANTI_DIVE,
        IDC_BRAKE_DECELERATION, IDC_BRAKE_BIAS, IDC_ABS, IDC_FRONT_LIGHTS, IDC_REAR_LIGHTS,
        IDC_COLLISION_DAMAGE_MULTIPLIER, IDC_MONETARY_VALUE, IDC_WHEEL_SIZE, IDC_WHEEL_TYPE,
        // Special data
        IDC_SPECIAL_EDIT_0, IDC_SPECIAL_EDIT_0 + 1, IDC_SPECIAL_EDIT_0 + 2, IDC_SPECIAL_EDIT_0 + 3,
        IDC_SPECIAL_EDIT_0 + 4, IDC_SPECIAL_EDIT_0 + 5, IDC_SPECIAL_EDIT_0 + 6,
        IDC_SPECIAL_EDIT_0 + 7, IDC_SPECIAL_EDIT_0 + 8, IDC_SPECIAL_EDIT_0 + 9,
        IDC_SPECIAL_EDIT_0 + 10, IDC_SPECIAL_EDIT_0 + 11, IDC_SPECIAL_EDIT_0 + 12,
        IDC_SPECIAL_EDIT_0 + 13, IDC_SPECIAL_EDIT_0 + 14, IDC_SPECIAL_EDIT_0 + 15,
        IDC_SPECIAL_EDIT_0 + 16, IDC_SPECIAL_EDIT_17,
        // Flags, column by column
        IDC_FLAG_1G_BOOST, IDC_FLAG_NO_DOORS, IDC_FLAG_DBL_EXHAUST, IDC_FLAG_NEUTRALHANDLING,
        IDC_FLAG_IS_BIKE, IDC_FLAG_NO_EXHAUST, IDC_FLAG_FAT_REARW, IDC_FLAG_2G_BOOST,
        IDC_FLAG_IS_VAN, IDC_FLAG_TAILGATE_BOOT, IDC_FLAG_HAS_NO_ROOF, IDC_FLAG_IS_HELI,
        IDC_FLAG_REARWHEEL_1ST, IDC_FLAG_NARROW_FRONTW, IDC_FLAG_REV_BONNET, IDC_FLAG_IS_BUS,
        IDC_FLAG_NOSWING_BOOT, IDC_FLAG_IS_BIG, IDC_FLAG_IS_PLANE, IDC_FLAG_HANDBRAKE_TYRE,
        IDC_FLAG_GOOD_INSAND, IDC_FLAG_HANGING_BOOT, IDC_FLAG_IS_LOW, IDC_FLAG_NONPLAYER_STABILISER,
        IDC_FLAG_HALOGEN_LIGHTS, IDC_FLAG_IS_BOAT, IDC_FLAG_SIT_IN_BOAT};
    HWND dialog = CreateBare(IDD_MAIN);
    ASSERT_NE(dialog, nullptr);
    std::vector<int> order;
    HWND first = GetDlgItem(dialog, IDC_CAR_LIST);
    HWND control = first;
    // The walk stops on a null handle, on wrapping back to the list, or once it holds one id more
    // than expected. A cycle that never returns to the first control still ends, and an extra
    // control shows as a mismatch.
    do {
        order.push_back(GetDlgCtrlID(control));
        control = GetNextDlgTabItem(dialog, control, FALSE);
    } while (control && control != first && order.size() <= expected.size());
    EXPECT_EQ(order, expected);
    DestroyWindow(dialog);
}

class InterfaceLanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Write("data/handling.cfg", kSmallHandling);
        game.Write("data/default.ide", kSmallDefinitions);
        game.Write("data/carcols.dat", kSmallColours);
        // The directory is stored with a trailing backslash.
        settings.gameDirectory = game.path() + "\\";
    }
    void TearDown() override {
        if (dialog)
            DestroyWindow(dialog);
    }

    void Open() {
        dialog = CreateDialogParamW(state.instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr,
                                    MainDialogProc, reinterpret_cast<LPARAM>(&state));
        ASSERT_NE(dialog, nullptr);
    }
    void Command(int id, int notification = 0) {
        // Unlike a real notification, lParam is 0 here, with no control handle.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, notification), 0);
    }
    std::string Text(int id) const { return ControlText(GetDlgItem(dialog, id)); }
    std::string MenuBar(UINT position) const { return MenuText(GetMenu(dialog), position, TRUE); }
    std::string MenuItem(int id) const { return MenuText(GetMenu(dialog), id, FALSE); }
    bool Ticked(int id) const {
        // Only the MF_CHECKED bit of the state is tested.
        return GetMenuState(GetMenu(dialog), id, MF_BYCOMMAND) & MF_CHECKED;
    }
    void ChooseSpeeder() {  // the boat, third by sorted name
        // CB_SETCURSEL sends no notification, so Command follows with CBN_SELCHANGE.
        SendDlgItemMessageA(dialog, IDC_CAR_LIST, CB_SETCURSEL, 2, 0);
        Command(IDC_CAR_LIST, CBN_SELCHANGE);
    }

    TempDir game;
    FakePrompts prompts;
    MemorySettings settings;
    // Members are built in declaration order, so prompts and settings exist before state is given
    // them.
    AppState state{GetModuleHandleW(nullptr), prompts, settings};
    HWND dialog = nullptr;
};

TEST_F(InterfaceLanguageTest, WithoutAStoredChoiceTheInterfaceIsRussian) {
    for (const char* stored : {"", "de"}) {
        SCOPED_TRACE(stored);
        // The empty case leaves the language unset; "de" stores a code LanguageFromCode rejects.
        // Both must give Russian.
        if (*stored)
            settings.language = stored;
        Open();
        EXPECT_EQ(MenuBar(0), "&Файл");
        EXPECT_EQ(Text(IDC_LABEL_MASS), "Масса");
        EXPECT_TRUE(Ticked(IDM_LANGUAGE_RUSSIAN));
        EXPECT_FALSE(Ticked(IDM_LANGUAGE_ENGLISH));
        DestroyWindow(dialog);
        // Nulling after the destroy keeps TearDown from destroying the window a second time.
        dialog = nullptr;
    }
}

// The caption and the task bar show the program's own icon. (Wine answers WM_GETICON from
// another process with nothing, so this is checked here rather than end to end.)
TEST_F(InterfaceLanguageTest, TheDialogHasTheProgramsIcon) {
    Open();
    for (WPARAM which : {ICON_BIG, ICON_SMALL}) {
        EXPECT_NE(SendMessageW(dialog, WM_GETICON, which, 0), 0) << which;
    }
}

TEST_F(InterfaceLanguageTest, StoredEnglishShowsFromTheStart) {
    // Set before Open, so the stored choice is read when the dialog is created.
    settings.language = "en";
    Open();
    EXPECT_EQ(MenuBar(0), "&File");
    EXPECT_EQ(MenuItem(IDM_UNREADABLE_LINES), "&Unreadable lines...");
    EXPECT_EQ(Text(IDC_LABEL_MASS), "Mass");
    EXPECT_EQ(Text(IDC_GROUP_CENTRE_OF_MASS), "Centre of Mass");
    EXPECT_TRUE(Ticked(IDM_LANGUAGE_ENGLISH));
}

// The switch changes the menu and the captions at once and is stored; the boat wording and the
// special-data labels, English in both, stay as the shown vehicle has them.
TEST_F(InterfaceLanguageTest, SwitchTakesEffectAtOnceAndIsStored) {
    Open();
    ChooseSpeeder();
    // Taken before the switch, to show that the switch leaves these vehicle-specific texts alone.
    const std::string boatLabel = Text(IDC_LABEL_TRACTION_LOSS);
    const std::string specialGroup = Text(IDC_SPECIAL_GROUP);
    const std::string specialLabel = Text(IDC_SPECIAL_LABEL_0);
    EXPECT_EQ(boatLabel, "Rudder Turn Force");
    EXPECT_EQ(specialGroup, "Boat Data");

    Command(IDM_LANGUAGE_ENGLISH);
    EXPECT_EQ(settings.language, "en");
    EXPECT_EQ(MenuBar(1), "&Edit");
    EXPECT_EQ(MenuBar(2), "&Settings");
    EXPECT_EQ(MenuItem(IDM_SAVE), "&Save\tCtrl+S");
    EXPECT_EQ(Text(IDC_LABEL_DRIVE_TYPE), "Drive Type");
    EXPECT_EQ(Text(IDC_ABS), "ABS");
    EXPECT_EQ(Text(IDC_LABEL_TRACTION_LOSS), boatLabel);
    EXPECT_EQ(Text(IDC_SPECIAL_GROUP), specialGroup);
    EXPECT_EQ(Text(IDC_SPECIAL_LABEL_0), specialLabel);
    EXPECT_TRUE(Ticked(IDM_LANGUAGE_ENGLISH));
    EXPECT_FALSE(Ticked(IDM_LANGUAGE_RUSSIAN));

    Command(IDM_LANGUAGE_RUSSIAN);
    EXPECT_EQ(settings.language, "ru");
    EXPECT_EQ(MenuBar(2), "Н&астройки");
    EXPECT_EQ(Text(IDC_LABEL_DRIVE_TYPE), "Тип двигателя");
    EXPECT_EQ(Text(IDC_LABEL_TRACTION_LOSS), boatLabel);  // not the template's caption
    EXPECT_TRUE(Ticked(IDM_LANGUAGE_RUSSIAN));
    EXPECT_TRUE(prompts.messages.empty());
}

// The language is only in the windows: the same edits saved from a run in each language write
// the same files.
TEST_F(InterfaceLanguageTest, SavedFilesDoNotDependOnTheLanguage) {
    std::string saved[2];
    for (int run = 0; run < 2; ++run) {
        // Rewrites the fixture's files, so the second run starts from the same input the first run
        // saved over.
        SetUp();  // the fixture's files again
        MemorySettings runSettings = settings;
        runSettings.language = run == 0 ? "ru" : "en";
        // Each run gets its own state and settings copy, differing only in language; both outlive
        // the window, which is destroyed first.
        AppState runState{GetModuleHandleW(nullptr), prompts, runSettings};
        HWND window = CreateDialogParamW(runState.instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr,
                                         MainDialogProc, reinterpret_cast<LPARAM>(&runState));
        ASSERT_NE(window, nullptr);
        SendDlgItemMessageA(window, IDC_CAR_LIST, CB_SETCURSEL, 2, 0);  // the boat
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_CAR_LIST, CBN_SELCHANGE), 0);
        SetDlgItemTextA(window, IDC_TRACTION_LOSS, "3.25");
        SetDlgItemTextA(window, IDC_SPECIAL_EDIT_0, "0.125");
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_SAVE, 0), 0);
        DestroyWindow(window);
        // The three files are concatenated, so a difference in any of them makes the runs unequal.
        for (const char* name : {"data/handling.cfg", "data/default.ide", "data/carcols.dat"}) {
            saved[run] += game.Read(name);
        }
    }
    EXPECT_EQ(saved[0], saved[1]);
    // Shows that the edit reached the saved files, so the equality is not two unchanged copies.
    EXPECT_NE(saved[0].find("3.25"), std::string::npos);
    EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace torqlet::testing
