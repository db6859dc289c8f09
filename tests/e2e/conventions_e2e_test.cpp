// The editor's keyboard and language as a user meets them, operated from another process. (Wine
// does not show one process the menus of another: the menu's texts are checked in-process, by the
// GUI tests; here the English mnemonics are used as a user types them.)
#include <gtest/gtest.h>

#include <string>

#include "e2e/driver.h"
#include "e2e/small_game.h"
#include "resources/resource_ids.h"

namespace torqlet::e2e {
namespace {

std::string Utf8Text(HWND window) {
    wchar_t wide[256] = {};
    GetWindowTextW(window, wide, 256);
    char text[512] = {};
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

class ConventionsE2e : public ::testing::Test {
  protected:
    // Keyboard input comes after the messages posted so far: waits for a save to show in the
    // caption, which loses its " *".
    bool WaitUntilSaved(const Editor& shown) {
        for (int wait = 0; wait < 200 && shown.Caption().ends_with(" *"); ++wait) Sleep(50);
        return shown.Caption() == "Torqlet 1.4 - " + game.path();
    }

    void SetUp() override {
        setting.Set(game.path());
        language.Clear();
    }

    GameDirectory game;
    GameDirSetting setting;
    LanguageSetting language;
    Editor editor;
};

TEST_F(ConventionsE2e, LanguageSwitchShowsAtOnceAndIsRememberedAtTheNextStart) {
    ASSERT_TRUE(editor.Open());
    EXPECT_EQ(Utf8Text(editor.Control(IDC_LABEL_MASS)), "Масса");

    ASSERT_TRUE(editor.Command(IDM_LANGUAGE_ENGLISH));
    ASSERT_TRUE(editor.Sync());
    EXPECT_EQ(Utf8Text(editor.Control(IDC_LABEL_MASS)), "Mass");
    EXPECT_EQ(Utf8Text(editor.Control(IDC_GROUP_SUSPENSION)), "Suspension");
    EXPECT_EQ(language.Read(), "en");
    ASSERT_TRUE(editor.Exit());  // nothing to save: no question

    Editor again;
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(Utf8Text(again.Control(IDC_LABEL_FRONT_LIGHTS)), "Front Lights");
    // The English menu's mnemonics: Alt+F opens File, S saves.
    ASSERT_TRUE(again.SetText(IDC_MASS, "1777"));
    ASSERT_TRUE(again.Sync());
    ASSERT_TRUE(again.TypeKey(VK_MENU, 'F'));
    ASSERT_TRUE(again.TypeKey(0, 'S'));
    EXPECT_TRUE(WaitUntilSaved(again)) << again.Caption();
    EXPECT_EQ(testing::MassIn(game.Read("handling.cfg"), "admiral"), "1777.0");

    ASSERT_TRUE(again.Command(IDM_LANGUAGE_RUSSIAN));
    ASSERT_TRUE(again.Sync());
    EXPECT_EQ(Utf8Text(again.Control(IDC_LABEL_FRONT_LIGHTS)), "Передние фары");
    EXPECT_EQ(language.Read(), "ru");
    ASSERT_TRUE(again.Exit());
}

TEST_F(ConventionsE2e, OpensCentredOnTheScreen) {
    ASSERT_TRUE(editor.Open());
    RECT window = {};
    RECT work = {};
    ASSERT_TRUE(GetWindowRect(editor.mainWindow(), &window));
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_NEAR((window.left + window.right) / 2, (work.left + work.right) / 2, 2);
    EXPECT_NEAR((window.top + window.bottom) / 2, (work.top + work.bottom) / 2, 2);
    ASSERT_TRUE(editor.Exit());
}

TEST_F(ConventionsE2e, CtrlSSaves) {
    ASSERT_TRUE(editor.Open());
    ASSERT_TRUE(editor.SetText(IDC_MASS, "2345.67"));
    ASSERT_TRUE(editor.Sync());
    ASSERT_TRUE(editor.TypeKey(VK_CONTROL, 'S'));
    EXPECT_TRUE(WaitUntilSaved(editor)) << editor.Caption();
    EXPECT_EQ(testing::MassIn(game.Read("handling.cfg"), "admiral"), "2345.7");
    EXPECT_EQ(editor.FindDialog("Error"), nullptr);
    ASSERT_TRUE(editor.Exit());
}

TEST_F(ConventionsE2e, TabFromTheVehicleListReachesTheClassNext) {
    ASSERT_TRUE(editor.Open());
    ASSERT_EQ(editor.FocusedControl(), editor.Control(IDC_CAR_LIST));
    ASSERT_TRUE(editor.PressKey(VK_TAB));
    EXPECT_EQ(editor.FocusedControl(), editor.Control(IDC_CLASS));
    ASSERT_TRUE(editor.PressKey(VK_TAB));
    EXPECT_EQ(editor.FocusedControl(), editor.Control(IDC_MASS));
    ASSERT_TRUE(editor.Exit());
}

}  // namespace
}  // namespace torqlet::e2e
