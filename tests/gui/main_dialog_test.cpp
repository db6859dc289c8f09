// The main dialog as start-up and the menu run it: the real dialog procedure on a small game
// directory named by the PalmportDir setting, with scripted prompts.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_directory_win.h"
#include "app/main_dialog_win.h"
#include "base/file_io.h"
#include "e2e/small_game.h"
#include "gui/fake_prompts.h"
#include "resources/resource_ids.h"
#include "support/temp_dir.h"

namespace torqlet::testing {
namespace {

using Setting = std::vector<BYTE>;

// The stored value whatever its size; empty when there is none.
Setting ReadGameDirSetting() {
    DWORD size = 0;
    if (!ReadSetting("PalmportDir", nullptr, size))
        return {};
    Setting value(size);
    if (!ReadSetting("PalmportDir", value.data(), size))
        return {};
    value.resize(size);
    return value;
}

void DeleteGameDirSetting() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Torqlet", 0, KEY_ALL_ACCESS, &key) ==
        ERROR_SUCCESS) {
        RegDeleteValueA(key, "PalmportDir");
        RegCloseKey(key);
    }
}

// Text zero-padded to the setting's 512 bytes, as the editor stores it.
Setting PaddedSetting(const std::string& text) {
    Setting value(kSettingSize, 0);
    std::memcpy(value.data(), text.data(), text.size());
    return value;
}

void StoreGameDirSetting(const Setting& value) {
    DeleteGameDirSetting();
    ASSERT_TRUE(WriteSetting("PalmportDir", value.data(), static_cast<DWORD>(value.size())));
}

using Files = std::map<std::string, std::string>;

class MainDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedSetting = ReadGameDirSetting();
        for (const auto& [name, bytes] : kFixture) game.Write("data/" + name, bytes);
        StoreGameDirSetting(PaddedSetting(game.path() + "\\"));
        state.instance = GetModuleHandleW(nullptr);
        state.prompts = &prompts;
    }

    void TearDown() override {
        if (dialog)
            DestroyWindow(dialog);
        InjectWriteFailureForTesting(false);
        if (savedSetting.empty()) {
            DeleteGameDirSetting();
        } else {
            StoreGameDirSetting(savedSetting);
        }
    }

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

    static inline const Files kFixture = {{"handling.cfg", kSmallHandling},
                                          {"default.ide", kSmallDefinitions},
                                          {"carcols.dat", kSmallColours}};

    TempDir game;
    Setting savedSetting;
    FakePrompts prompts;
    AppState state;
    HWND dialog = nullptr;
};

TEST_F(MainDialogTest, StartsOnTheStoredDirectoryWithBackups) {
    Open();
    EXPECT_EQ(state.mainWindow, dialog);
    EXPECT_EQ(state.session.paths.HandlingFile, game.File("data/handling.cfg"));
    EXPECT_EQ(state.session.paths.HandlingBackup, game.File("data/handling.cfg.original"));
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_CAR_LIST, CB_GETCOUNT, 0, 0), 3);
    ASSERT_NE(state.CurrentRecord, nullptr);
    EXPECT_STREQ(state.CurrentRecord->Identifier, "admiral");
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
    EXPECT_STREQ(state.CurrentRecord->Identifier, "admiral");
    EXPECT_FLOAT_EQ(state.CurrentRecord->fMass, 1650.0f);  // nothing was read back
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(DataFiles(), FixtureWithBackups());
}

TEST_F(MainDialogTest, SelectionChangeStoresTheShownVehicleFirst) {
    Open();
    Type(IDC_MASS, "777");
    SendDlgItemMessageA(dialog, IDC_CAR_LIST, CB_SETCURSEL, 1, 0);
    Command(IDC_CAR_LIST, CBN_SELCHANGE);
    EXPECT_STREQ(state.CurrentRecord->Identifier, "BLISTA");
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

TEST_F(MainDialogTest, FailedHandlingWriteIsReportedAndTheOthersAreStillWritten) {
    Open();
    InjectWriteFailureForTesting(true);  // the first write, the handling file's, fails
    Command(IDM_SAVE);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Unable to write handling file");
    EXPECT_EQ(prompts.messages[0].caption, "Error");
    EXPECT_EQ(prompts.messages[0].icon, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(game.Read("data/handling.cfg"), kSmallHandling);
    ExpectRewritten("default.ide");
    ExpectRewritten("carcols.dat");
}

TEST_F(MainDialogTest, EveryFailedWriteGetsItsOwnMessageInSaveOrder) {
    Open();
    // Another program holds all three files open without sharing.
    std::vector<HANDLE> locks;
    for (const auto& [name, bytes] : kFixture) {
        locks.push_back(CreateFileA(game.File("data/" + name).c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_NE(locks.back(), INVALID_HANDLE_VALUE);
    }
    Command(IDM_SAVE);
    for (HANDLE lock : locks) CloseHandle(lock);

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
    EXPECT_EQ(ReadGameDirSetting(), PaddedSetting(other.path() + "\\"));
    EXPECT_EQ(state.session.paths.HandlingFile, before.HandlingFile);
    EXPECT_EQ(state.session.paths.ColourFile, before.ColourFile);

    // Cancelled, or a folder whose name the code page could not hold: nothing stored, nothing said.
    prompts.folderAnswers = {"", other.path() + "\\????"};
    Command(IDM_SET_GAME_DIRECTORY);
    Command(IDM_SET_GAME_DIRECTORY);
    EXPECT_EQ(prompts.browseCount, 3);
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(ReadGameDirSetting(), PaddedSetting(other.path() + "\\"));
}

TEST_F(MainDialogTest, FirstStartStoresTheChosenDirectoryWithOneSeparator) {
    DeleteGameDirSetting();
    prompts.folderAnswers = {game.path()};
    Open();
    EXPECT_EQ(prompts.browseCount, 1);
    EXPECT_EQ(ReadGameDirSetting(), PaddedSetting(game.path() + "\\"));
    EXPECT_EQ(state.session.paths.HandlingFile, game.File("data/handling.cfg"));
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_CAR_LIST, CB_GETCOUNT, 0, 0), 3);
}

// Without a usable setting and with the browser cancelled the program ends at once. The unusable
// values name the game directory, so reading them as a directory would show in the files.
TEST_F(MainDialogTest, NoUsableSettingAndCancelledBrowserEndsWithoutTouchingFiles) {
    const std::string directory = game.path() + "\\";
    Setting noTerminator(kSettingSize, '\\');
    std::memcpy(noTerminator.data(), directory.data(), directory.size());
    Setting tooLarge = PaddedSetting(directory);
    tooLarge.resize(kSettingSize + 88, 0);
    const struct {
        const char* name;
        Setting value;  // empty: no value at all
    } cases[] = {{"none", {}}, {"no zero byte", noTerminator}, {"over 512 bytes", tooLarge}};

    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        if (value.empty()) {
            DeleteGameDirSetting();
        } else {
            StoreGameDirSetting(value);
        }
        FakePrompts cancelling;
        AppState fresh;
        fresh.instance = GetModuleHandleW(nullptr);
        fresh.prompts = &cancelling;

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
        EXPECT_EQ(ReadGameDirSetting(), value.empty() ? Setting{} : value);
    }
}

TEST_F(MainDialogTest, TickingIsBoatStoresThePanelAndRelabels) {
    Open();
    EXPECT_EQ(Text(IDC_LABEL_TRACTION_MULTIPLIER), "Traction Multiplier");
    Type(IDC_MASS, "55");

    SendDlgItemMessageA(dialog, IDC_FLAG_IS_BOAT, BM_CLICK, 0, 0);
    EXPECT_EQ(Text(IDC_LABEL_TRACTION_MULTIPLIER), "Bank Force Mult");
    EXPECT_TRUE(state.CurrentRecord->nFlags & 0x80000);
    EXPECT_FLOAT_EQ(state.CurrentRecord->fMass, 55.0f);

    SendDlgItemMessageA(dialog, IDC_FLAG_IS_BOAT, BM_CLICK, 0, 0);
    EXPECT_EQ(Text(IDC_LABEL_TRACTION_MULTIPLIER), "Traction Multiplier");
    EXPECT_FALSE(state.CurrentRecord->nFlags & 0x80000);
}

}  // namespace
}  // namespace torqlet::testing
