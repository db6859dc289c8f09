// The main dialog as start-up and the menu run it: the real dialog procedure on a small game
// directory named by the game-directory setting, with scripted prompts and settings in memory.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state_win.h"
#include "app/game_warnings_win.h"
#include "app/main_dialog_win.h"
#include "base/file_io.h"
#include "e2e/small_game.h"
#include "game/game_save.h"
#include "gui/fake_prompts.h"
#include "gui/memory_settings.h"
#include "resources/resource_ids.h"
#include "support/temp_dir.h"

namespace torqlet::testing {
namespace {

using Files = std::map<std::string, std::string>;

class MainDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& [name, bytes] : kFixture) game.Write("data/" + name, bytes);
        settings.gameDirectory = game.path() + "\\";
    }

    void TearDown() override {
        if (dialog)
            DestroyWindow(dialog);
        Unlock();
    }

    // Another program holds the file open without sharing: a save cannot write it.
    void Lock(const char* name) {
        locks.push_back(CreateFileA(game.File(std::string("data/") + name).c_str(), GENERIC_READ, 0,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_NE(locks.back(), INVALID_HANDLE_VALUE);
    }
    void Unlock() {
        for (HANDLE lock : locks) CloseHandle(lock);
        locks.clear();
    }
    std::vector<HANDLE> locks;

    // The main dialog, created as the program creates it but modeless, so the test can drive it.
    void Open() {
        dialog = CreateDialogParamW(state.instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr,
                                    MainDialogProc, reinterpret_cast<LPARAM>(&state));
        ASSERT_NE(dialog, nullptr);
        ShowWindow(dialog, SW_SHOW);
    }

    void Command(int id, int notification = 0) {
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, notification), 0);
    }

    std::string Text(int id) const {
        char text[256] = {};
        GetDlgItemTextA(dialog, id, text, sizeof text);
        return text;
    }

    void Type(int id, const char* text) { SetDlgItemTextA(dialog, id, text); }

    // Handles what was posted to the dialog, such as the start-up warnings.
    static void Pump() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    std::string Caption() const {
        char text[512] = {};
        GetWindowTextA(dialog, text, sizeof text);
        return text;
    }

    // The caption while nothing is unsaved: the stored directory without its last separator.
    std::string CleanCaption() const { return "Torqlet 1.4 - " + game.path(); }

    // The car list's item, as a user picks it.
    void Choose(int item) {
        SendDlgItemMessageA(dialog, IDC_CAR_LIST, CB_SETCURSEL, item, 0);
        Command(IDC_CAR_LIST, CBN_SELCHANGE);
    }

    void Close() { SendMessageW(dialog, WM_CLOSE, 0, 0); }
    bool Closed() const { return !IsWindowVisible(dialog); }

    Files DataFiles() const {
        Files files;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA(game.File("data/*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return files;
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                files[found.cFileName] = game.Read(std::string("data/") + found.cFileName);
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
        return files;
    }

    // The files as the fixture wrote them, with the backups that start-up makes.
    static Files FixtureWithBackups() {
        Files files = kFixture;
        for (const auto& [name, bytes] : kFixture) files[name + ".original"] = bytes;
        return files;
    }

    // Rewritten by a save: the fixture has bare line feeds, the editor writes CR LF.
    void ExpectRewritten(const char* name) {
        const std::string bytes = game.Read(std::string("data/") + name);
        EXPECT_NE(bytes, kFixture.at(name)) << name;
        EXPECT_NE(bytes.find("\r\n"), std::string::npos) << name;
    }

    // A handling file with a line Torqlet cannot read (line 6).
    static inline const std::string kUnreadableLine = "BADCAR 1900.0 2.1";
    static std::string HandlingWithUnreadableLine() {
        return std::string(kSmallHandling) + kUnreadableLine + "\n";
    }

    static inline const Files kFixture = {{"handling.cfg", kSmallHandling},
                                          {"default.ide", kSmallDefinitions},
                                          {"carcols.dat", kSmallColours}};

    TempDir game;
    FakePrompts prompts;
    MemorySettings settings;
    AppState state{GetModuleHandleW(nullptr), prompts, settings};
    HWND dialog = nullptr;
};

TEST_F(MainDialogTest, StartsOnTheStoredDirectoryWithBackups) {
    Open();
    EXPECT_EQ(state.mainWindow(), dialog);
    EXPECT_EQ(state.session.paths.HandlingFile, game.File("data/handling.cfg"));
    EXPECT_EQ(state.session.paths.HandlingBackup, game.File("data/handling.cfg.original"));
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_CAR_LIST, CB_GETCOUNT, 0, 0), 3);
    ASSERT_NE(state.panel.CurrentRecord, nullptr);
    EXPECT_STREQ(state.panel.CurrentRecord->Identifier, "admiral");
    EXPECT_EQ(DataFiles(), FixtureWithBackups());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(prompts.browseCount, 0);
}

TEST_F(MainDialogTest, EnterEscapeAndOtherCarListNotificationsChangeNothing) {
    Open();
    Type(IDC_MASS, "777");
    SendDlgItemMessageA(dialog, IDC_CAR_LIST, CB_SETCURSEL, 1, 0);
    Command(IDOK);
    Command(IDCANCEL);
    Command(IDC_CAR_LIST, CBN_DROPDOWN);
    Command(IDC_CAR_LIST, CBN_CLOSEUP);

    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(Text(IDC_MASS), "777");
    EXPECT_STREQ(state.panel.CurrentRecord->Identifier, "admiral");
    EXPECT_FLOAT_EQ(state.panel.CurrentRecord->fMass, 1650.0f);  // nothing was read back
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(DataFiles(), FixtureWithBackups());
}

TEST_F(MainDialogTest, SelectionChangeStoresTheShownVehicleFirst) {
    Open();
    Type(IDC_MASS, "777");
    SendDlgItemMessageA(dialog, IDC_CAR_LIST, CB_SETCURSEL, 1, 0);
    Command(IDC_CAR_LIST, CBN_SELCHANGE);
    EXPECT_STREQ(state.panel.CurrentRecord->Identifier, "BLISTA");
    EXPECT_EQ(Text(IDC_MASS), "1900.00");
    EXPECT_FLOAT_EQ(FindHandlingRecord(state.session.CurrentSet.HandlingList, "admiral")->fMass,
                    777);
}

TEST_F(MainDialogTest, SaveReadsBackAndWritesTheThreeFilesSilently) {
    Open();
    Type(IDC_MASS, "1234.5");
    Command(IDM_SAVE);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(MassIn(game.Read("data/handling.cfg"), "admiral"), "1234.5");
    ExpectRewritten("handling.cfg");
    ExpectRewritten("default.ide");
    ExpectRewritten("carcols.dat");
    EXPECT_EQ(game.Read("data/handling.cfg.original"), kSmallHandling);
}

// The three files are saved together or not at all, so that they never disagree.
TEST_F(MainDialogTest, AFileThatCannotBeWrittenKeepsAllThreeAsTheyWere) {
    Open();
    Type(IDC_MASS, "1234.5");
    Lock("handling.cfg");
    Command(IDM_SAVE);
    Unlock();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, "Unable to open handling file for writing");
    EXPECT_EQ(prompts.messages[1].text, kNothingSavedMessage);
    for (const FakePrompts::Message& message : prompts.messages) {
        EXPECT_EQ(message.caption, "Error");
        EXPECT_EQ(message.icon, static_cast<UINT>(MB_ICONINFORMATION));
    }
    EXPECT_EQ(DataFiles(), FixtureWithBackups());
    EXPECT_EQ(Caption(), CleanCaption() + " *");
}

// Another editor, a text editor or a mod installer changed a file since it was read: Save asks
// before it overwrites it; No keeps that file and saves the others.
TEST_F(MainDialogTest, SaveAsksBeforeOverwritingAFileAnotherProgramChanged) {
    Open();
    Type(IDC_MASS, "1234.5");
    std::string changed = kSmallColours;
    changed[changed.find("black")] = 'B';  // the same size
    game.Write("data/carcols.dat", changed);
    Command(IDM_SAVE);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text,
              state.session.paths.ColourFile +
                  " was changed by another program since Torqlet read it. Overwrite it?");
    EXPECT_EQ(prompts.questions[0].caption, "Torqlet");
    EXPECT_FALSE(prompts.questions[0].withCancel);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(game.Read("data/carcols.dat"), changed);
    EXPECT_EQ(MassIn(game.Read("data/handling.cfg"), "admiral"), "1234.5");
    ExpectRewritten("default.ide");

    // Yes overwrites it; after that save nothing has changed on disk, and nothing is asked.
    prompts.yesNoAnswers = {true};
    Command(IDM_SAVE);
    EXPECT_EQ(prompts.questions.size(), 2u);
    ExpectRewritten("carcols.dat");
    Command(IDM_SAVE);
    EXPECT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(Caption(), CleanCaption());
}

// The backups that start-up could not make (a full disk: the core's tests make it happen) are told
// in one message once the dialog is shown.
TEST_F(MainDialogTest, BackupsThatCannotBeMadeAreToldInOneMessage) {
    Open();
    Pump();
    EXPECT_TRUE(prompts.messages.empty());
    state.session.backupFailures = {"Unable to make backup of handling file",
                                    "Unable to make backup of colour file"};
    ShowStartupWarnings(state);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "Unable to make backup of handling file\nUnable to make backup of colour file\n\n"
              "Torqlet tries again at the next start.");
    EXPECT_EQ(prompts.messages[0].caption, "Torqlet");
    EXPECT_EQ(prompts.messages[0].icon, static_cast<UINT>(MB_ICONWARNING));
}

TEST_F(MainDialogTest, EveryFailedWriteGetsItsOwnMessageInSaveOrder) {
    Open();
    // Another program holds all three files open without sharing.
    for (const auto& [name, bytes] : kFixture) Lock(name.c_str());
    Command(IDM_SAVE);
    Unlock();

    std::vector<std::string> texts;
    for (const FakePrompts::Message& message : prompts.messages) {
        texts.push_back(message.text);
        EXPECT_EQ(message.caption, "Error");
        EXPECT_EQ(message.icon, static_cast<UINT>(MB_ICONINFORMATION));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Unable to open handling file for writing",
                                               "Unable to open vehicle definition file for writing",
                                               "Unable to open colour file for writing"}));
    EXPECT_EQ(DataFiles(), FixtureWithBackups());
}

TEST_F(MainDialogTest, NewGameDirectoryIsStoredForTheNextStartOnly) {
    Open();
    const KeptPaths before = state.session.paths;
    TempDir other;
    prompts.folderAnswers = {other.path()};
    Command(IDM_SET_GAME_DIRECTORY);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Restart Torqlet for new setting to take effect");
    EXPECT_EQ(prompts.messages[0].caption, "Info");
    EXPECT_EQ(prompts.messages[0].icon, 0u);
    EXPECT_EQ(settings.gameDirectory, other.path() + "\\");
    EXPECT_EQ(state.session.paths.HandlingFile, before.HandlingFile);
    EXPECT_EQ(state.session.paths.ColourFile, before.ColourFile);

    // Cancelled, or a folder whose name the code page could not hold: nothing stored, nothing said.
    prompts.folderAnswers = {"", other.path() + "\\????"};
    Command(IDM_SET_GAME_DIRECTORY);
    Command(IDM_SET_GAME_DIRECTORY);
    EXPECT_EQ(prompts.browseCount, 3);
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(settings.gameDirectory, other.path() + "\\");
}

TEST_F(MainDialogTest, FirstStartStoresTheChosenDirectoryWithOneSeparator) {
    settings.gameDirectory.reset();
    prompts.folderAnswers = {game.path()};
    Open();
    EXPECT_EQ(prompts.browseCount, 1);
    EXPECT_EQ(settings.gameDirectory, game.path() + "\\");
    EXPECT_EQ(state.session.paths.HandlingFile, game.File("data/handling.cfg"));
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_CAR_LIST, CB_GETCOUNT, 0, 0), 3);
}

// Without a stored directory and without a choice in the browser the program ends at once. What
// the settings hold when their value is unusable is the registry settings' own test.
TEST_F(MainDialogTest, NoStoredDirectoryAndNoChoiceEndsWithoutTouchingFiles) {
    const struct {
        const char* name;
        std::string answer;
    } cases[] = {{"cancelled", ""}, {"a folder that is not there", game.path() + "\\????"}};

    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        FakePrompts cancelling;
        cancelling.folderAnswers = {answer};
        MemorySettings empty;
        AppState fresh(GetModuleHandleW(nullptr), cancelling, empty);

        // Should the dialog wrongly start, the quit message ends its loop instead of a hang.
        PostQuitMessage(0);
        EXPECT_EQ(RunMainDialog(fresh), 1);
        MSG quit;
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        EXPECT_EQ(cancelling.browseCount, 1);
        ASSERT_EQ(cancelling.messages.size(), 1u);
        EXPECT_EQ(cancelling.messages[0].text, "Can't run without Palmport directory");
        EXPECT_EQ(cancelling.messages[0].caption, "Error");
        EXPECT_EQ(cancelling.messages[0].icon, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_TRUE(fresh.session.paths.HandlingFile.empty());
        EXPECT_EQ(DataFiles(), kFixture);  // no backup made, nothing rewritten
        EXPECT_EQ(empty.gameDirectory, std::nullopt);
    }
}

TEST_F(MainDialogTest, TickingIsBoatStoresThePanelAndRelabels) {
    Open();
    EXPECT_EQ(Text(IDC_LABEL_TRACTION_MULTIPLIER), "Traction Multiplier");
    Type(IDC_MASS, "55");

    SendDlgItemMessageA(dialog, IDC_FLAG_IS_BOAT, BM_CLICK, 0, 0);
    EXPECT_EQ(Text(IDC_LABEL_TRACTION_MULTIPLIER), "Bank Force Mult");
    EXPECT_TRUE(state.panel.CurrentRecord->nFlags & 0x80000);
    EXPECT_FLOAT_EQ(state.panel.CurrentRecord->fMass, 55.0f);

    SendDlgItemMessageA(dialog, IDC_FLAG_IS_BOAT, BM_CLICK, 0, 0);
    EXPECT_EQ(Text(IDC_LABEL_TRACTION_MULTIPLIER), "Traction Multiplier");
    EXPECT_FALSE(state.panel.CurrentRecord->nFlags & 0x80000);
}

TEST_F(MainDialogTest, CaptionNamesTheDirectoryAndMarksUnsavedChanges) {
    Open();
    EXPECT_EQ(Caption(), CleanCaption());

    // Typing marks the change at once; typing the shown text back takes the mark away.
    Type(IDC_MASS, "1700");
    EXPECT_EQ(Caption(), CleanCaption() + " *");
    Type(IDC_MASS, "1650.00");
    EXPECT_EQ(Caption(), CleanCaption());

    // A stored change stays marked until it is saved, or undone by hand; looking at other
    // vehicles meanwhile changes nothing.
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<void()> undo;
    } cases[] = {
        {"a value, stored by switching",
         [&] {
             Type(IDC_MASS, "1700");
             Choose(1);
             Choose(2);
         },
         [&] {
             Choose(0);
             Type(IDC_MASS, "1650");
             Choose(1);
         }},
        {"IS_BOAT", [&] { SendDlgItemMessageA(dialog, IDC_FLAG_IS_BOAT, BM_CLICK, 0, 0); },
         [&] { SendDlgItemMessageA(dialog, IDC_FLAG_IS_BOAT, BM_CLICK, 0, 0); }},
        {"a value, then revert", [&] { Type(IDC_MASS, "1"); }, [&] { Command(IDM_REVERT); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(Caption(), CleanCaption() + " *");
        c.undo();
        EXPECT_EQ(Caption(), CleanCaption());
    }

    Choose(0);
    Type(IDC_MASS, "1700");
    Command(IDM_SAVE);
    EXPECT_EQ(Caption(), CleanCaption());
    EXPECT_EQ(MassIn(game.Read("data/handling.cfg"), "admiral"), "1700.0");
    EXPECT_TRUE(prompts.questions.empty());
}

// Showing a vehicle rounds its values to the shown decimals (a wheel size of 0.655 shows, and a
// save stores, 0.65): merely looking leaves nothing to save, while a save still writes what it
// always wrote.
TEST_F(MainDialogTest, LookingAtVehiclesIsNoChangeEvenWhenTheirValuesRound) {
    std::string definitions = kSmallDefinitions;
    definitions.replace(definitions.find("250, 0.7"), 8, "250, 0.655");
    game.Write("data/default.ide", definitions);
    std::string handling = kSmallHandling;
    handling.replace(handling.find("BLISTA 1900.0"), 13, "BLISTA 1900.149");
    game.Write("data/handling.cfg", handling);
    Open();
    for (int item : {1, 2, 0, 1}) {
        Choose(item);
        EXPECT_EQ(Caption(), CleanCaption()) << "item " << item;
    }
    EXPECT_EQ(Text(IDC_WHEEL_SIZE), "0.65");
    EXPECT_EQ(state.session.definitions.VehicleDefList.begin()->fWheelSize, 0.65f);

    Command(IDM_SAVE);
    EXPECT_NE(game.Read("data/default.ide").find("250,\t0.650000"), std::string::npos);
    EXPECT_EQ(MassIn(game.Read("data/handling.cfg"), "BLISTA"), "1900.2");
    EXPECT_EQ(Caption(), CleanCaption());

    Close();
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(MainDialogTest, ClosingWithoutUnsavedChangesClosesAtOnce) {
    Open();
    Type(IDC_MASS, "1650.0");  // another text for the same value
    Close();
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(DataFiles(), FixtureWithBackups());
}

// Closing with unsaved changes: save and close, close without saving, or stay. A save that the
// user declines or that fails keeps the editor open.
struct CloseCase {
    const char* name;
    int answer;
    bool unreadableLine;
    bool saveAnyway;  // the answer to the question before removing the line
    bool failingWrite;
    bool closes;
    bool saves;  // the handling file is rewritten
};

class MainDialogCloseTest : public MainDialogTest,
                            public ::testing::WithParamInterface<CloseCase> {};

TEST_P(MainDialogCloseTest, AsksWhetherToSaveChanges) {
    const CloseCase& c = GetParam();
    const std::string handling = c.unreadableLine ? HandlingWithUnreadableLine() : kSmallHandling;
    game.Write("data/handling.cfg", handling);
    prompts.yesNoCancelAnswers = {c.answer};
    prompts.yesNoAnswers = {c.saveAnyway};
    Open();
    Pump();
    Type(IDC_MASS, "1234");
    if (c.failingWrite)
        Lock("handling.cfg");
    Close();
    Unlock();

    ASSERT_FALSE(prompts.questions.empty());
    EXPECT_EQ(prompts.questions[0].text, "Save changes to the game files?");
    EXPECT_EQ(prompts.questions[0].caption, "Torqlet");
    EXPECT_TRUE(prompts.questions[0].withCancel);
    EXPECT_EQ(prompts.questions.size(), c.answer == IDYES && c.unreadableLine ? 2u : 1u);
    EXPECT_EQ(Closed(), c.closes);
    EXPECT_EQ(MassIn(game.Read("data/handling.cfg"), "admiral"), c.saves ? "1234.0" : "1650.0");
    if (!c.saves) {
        EXPECT_EQ(game.Read("data/handling.cfg"), handling);
    }
    if (!c.closes) {
        EXPECT_EQ(Caption(), CleanCaption() + " *");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MainDialogCloseTest,
    ::testing::Values(CloseCase{"Cancel", IDCANCEL, false, false, false, false, false},
                      CloseCase{"No", IDNO, false, false, false, true, false},
                      CloseCase{"Yes", IDYES, false, false, false, true, true},
                      CloseCase{"YesButNotRemovingLines", IDYES, true, false, false, false, false},
                      CloseCase{"YesRemovingLines", IDYES, true, true, false, true, true},
                      CloseCase{"YesButTheSaveFails", IDYES, false, false, true, false, false}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(MainDialogTest, UnreadableLinesAreToldOnceAndSaveAsksBeforeRemovingThem) {
    // A colour pair that names no palette colour is kept by a save: no warning for it.
    game.Write("data/handling.cfg", HandlingWithUnreadableLine());
    game.Write("data/carcols.dat", std::string(kSmallColours) + "car\nghost, 7,1\nend\n");
    Open();
    EXPECT_TRUE(prompts.longMessages.empty());  // not before the dialog is shown
    Pump();
    ASSERT_EQ(prompts.longMessages.size(), 1u);
    const std::string warning = prompts.longMessages[0].text;
    EXPECT_EQ(prompts.longMessages[0].caption, "Torqlet");
    EXPECT_EQ(warning.rfind("Torqlet cannot read 1 line of the game files.\r\n"
                            "A Save removes it from the files.\r\n"
                            "The one-time backups (*.original) are never changed.\r\n",
                            0),
              0u)
        << warning;
    EXPECT_NE(warning.find("\r\nhandling.cfg:6: "), std::string::npos) << warning;
    EXPECT_NE(warning.find("\r\n    " + kUnreadableLine + "\r\n"), std::string::npos);
    EXPECT_EQ(warning.find("ghost"), std::string::npos);
    EXPECT_TRUE(prompts.messages.empty());

    // The menu shows the same list again.
    Command(IDM_UNREADABLE_LINES);
    ASSERT_EQ(prompts.longMessages.size(), 2u);
    EXPECT_EQ(prompts.longMessages[1].text, warning);

    // No, the default, writes nothing.
    Command(IDM_SAVE);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text,
              "Saving will remove 1 line that Torqlet cannot read. Save anyway?");
    EXPECT_EQ(prompts.questions[0].caption, "Torqlet");
    EXPECT_FALSE(prompts.questions[0].withCancel);
    EXPECT_EQ(game.Read("data/handling.cfg"), HandlingWithUnreadableLine());

    // Yes saves as always; the backup keeps the line, and the next save has nothing to ask.
    prompts.yesNoAnswers = {true};
    Command(IDM_SAVE);
    EXPECT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(game.Read("data/handling.cfg").find("BADCAR"), std::string::npos);
    EXPECT_EQ(game.Read("data/handling.cfg.original"), HandlingWithUnreadableLine());
    Command(IDM_SAVE);
    EXPECT_EQ(prompts.questions.size(), 2u);
    Command(IDM_UNREADABLE_LINES);
    EXPECT_EQ(prompts.longMessages.size(), 2u);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "Torqlet can read every line of the game files: a Save removes none.");
    EXPECT_EQ(prompts.messages[0].caption, "Torqlet");
}

// What a save would drop although the reader takes the line is in the same warning: text after a
// lone carriage return, fields after the last column.
TEST_F(MainDialogTest, StartUpWarningTellsOfContentASaveWouldDropSilently) {
    std::string handling = kSmallHandling;
    handling.insert(handling.find("\nSPEEDER"), " 7 8");
    game.Write("data/handling.cfg", handling);
    game.Write("data/carcols.dat",
               std::string(kSmallColours) + "car\nghost, 0,0\rlost, 1,1\nend\n");
    Open();
    Pump();
    ASSERT_EQ(prompts.longMessages.size(), 1u);
    const std::string warning = prompts.longMessages[0].text;
    EXPECT_EQ(warning.rfind("Torqlet cannot read 2 lines of the game files.", 0), 0u) << warning;
    EXPECT_NE(warning.find("handling.cfg:2: fields after the last column are not read: 7 8\r\n"),
              std::string::npos)
        << warning;
    EXPECT_NE(warning.find("carcols.dat:10: text after a carriage return inside the line is not "
                           "read\r\n"),
              std::string::npos)
        << warning;
}

// A file the save could not write still holds its unreadable lines: the next save asks again.
TEST_F(MainDialogTest, UnreadableLinesOfAFileTheSaveCouldNotWriteStay) {
    game.Write("data/handling.cfg", HandlingWithUnreadableLine());
    prompts.yesNoAnswers = {true, false};
    Open();
    Lock("handling.cfg");
    Command(IDM_SAVE);
    Unlock();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, "Unable to open handling file for writing");
    Command(IDM_SAVE);
    EXPECT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(game.Read("data/handling.cfg"), HandlingWithUnreadableLine());
}

TEST_F(MainDialogTest, NoGameFilesAreToldAndTheEditorStillOpens) {
    for (const auto& [name, bytes] : kFixture) DeleteFileA(game.File("data/" + name).c_str());
    Open();
    Pump();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "No game files found in " + game.path() + "\\");
    EXPECT_EQ(prompts.messages[0].caption, "Torqlet");
    EXPECT_TRUE(prompts.longMessages.empty());
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_CAR_LIST, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Caption(), CleanCaption());

    // Another directory can be chosen from the menu.
    TempDir other;
    prompts.folderAnswers = {other.path()};
    Command(IDM_SET_GAME_DIRECTORY);
    EXPECT_EQ(settings.gameDirectory, other.path() + "\\");
}

TEST_F(MainDialogTest, SaveKeepsAValueWhoseTextIsNotANumberAndSaysSo) {
    Open();
    Type(IDC_MASS, "12abc");
    Type(IDC_PERCENT_SUBMERGED, "80");
    Command(IDM_SAVE);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, "Torqlet");
    EXPECT_NE(prompts.messages[0].text.find("\n\nMass: \"12abc\""), std::string::npos);
    EXPECT_EQ(Text(IDC_MASS), "1650.00");
    EXPECT_EQ(MassIn(game.Read("data/handling.cfg"), "admiral"), "1650.0");
    EXPECT_NE(game.Read("data/handling.cfg").find("\t80\t"), std::string::npos);
    EXPECT_EQ(Caption(), CleanCaption());
}

}  // namespace
}  // namespace torqlet::testing
