// The editor as a user meets it: started as its own process and operated through its windows.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "e2e/driver.h"
#include "e2e/small_game.h"
#include "resources/resource_ids.h"

namespace torqlet::e2e {
namespace {

using Files = std::map<std::string, std::string>;
using testing::MassIn;

// The three data files as the fixture wrote them.
const Files kFixture = {{"carcols.dat", testing::kSmallColours},
                        {"default.ide", testing::kSmallDefinitions},
                        {"handling.cfg", testing::kSmallHandling}};

// The fixture after a start without saving: the files as they were, and their backups.
Files FixtureWithBackups() {
    Files files = kFixture;
    for (const auto& [name, bytes] : kFixture) files[name + ".original"] = bytes;
    return files;
}

class EditorE2e : public ::testing::Test {
  protected:
    void SetUp() override { setting.Set(game.path()); }

    // No message box is open: the editor went on without reporting anything.
    void ExpectNoMessageBox() {
        EXPECT_EQ(editor.FindDialog("Error"), nullptr);
        EXPECT_EQ(editor.FindDialog("Info"), nullptr);
        EXPECT_EQ(editor.FindDialog("Torqlet"), nullptr);
    }

    // Exit from the menu with unsaved changes: the editor's question, or null.
    HWND ExitQuestion() {
        if (!PostMessageA(editor.mainWindow(), WM_COMMAND, MAKEWPARAM(IDM_EXIT, 0), 0))
            return nullptr;
        HWND question = editor.WaitForDialog("Torqlet");
        if (question) {
            EXPECT_EQ(Editor::MessageText(question), "Save changes to the game files?");
        }
        return question;
    }

    // Exit, answering the question about unsaved changes with No.
    void ExitWithoutSaving() {
        HWND question = ExitQuestion();
        ASSERT_NE(question, nullptr);
        ASSERT_TRUE(Editor::PressButton(question, IDNO));
        ASSERT_TRUE(editor.WaitForExit());
    }

    GameDirectory game;
    GameDirSetting setting;
    Editor editor;
};

TEST_F(EditorE2e, MassEditedBeforeSwitchingVehicleIsSaved) {
    ASSERT_TRUE(editor.Open());
    EXPECT_EQ(editor.SelectedVehicle(), "admiral");  // first by sorted name, last in the file

    ASSERT_TRUE(editor.SelectVehicle("BLISTA"));
    EXPECT_EQ(editor.Text(IDC_MASS), "1900.00");
    ASSERT_TRUE(editor.SetText(IDC_MASS, "2345.67"));
    ASSERT_TRUE(editor.SelectVehicle("SPEEDER"));
    ASSERT_TRUE(editor.Command(IDM_SAVE));
    ExpectNoMessageBox();
    ASSERT_TRUE(editor.Exit());

    const std::string saved = game.Read("handling.cfg");
    EXPECT_EQ(MassIn(saved, "BLISTA"), "2345.7");
    EXPECT_EQ(MassIn(saved, "admiral"), "1650.0");
    EXPECT_EQ(MassIn(saved, "SPEEDER"), "1800.0");
    EXPECT_EQ(game.Read("handling.cfg.original"), testing::kSmallHandling);
}

TEST_F(EditorE2e, ClosingWithoutSavingLeavesTheFilesByteForByte) {
    ASSERT_TRUE(editor.Open());
    ASSERT_TRUE(editor.SetText(IDC_MASS, "99.5"));
    ASSERT_TRUE(editor.Click(IDC_FLAG_IS_BUS));
    ASSERT_TRUE(editor.SelectVehicle("BLISTA"));
    ExitWithoutSaving();

    EXPECT_EQ(game.Files(), FixtureWithBackups());
}

TEST_F(EditorE2e, CaptionNamesTheDirectoryAndClosingAsksAboutUnsavedChanges) {
    ASSERT_TRUE(editor.Open());
    const std::string clean = "Torqlet 1.4 - " + game.path();
    EXPECT_EQ(editor.Caption(), clean);
    ASSERT_TRUE(editor.SelectVehicle("BLISTA"));  // only looking
    ASSERT_TRUE(editor.SelectVehicle("admiral"));
    EXPECT_EQ(editor.Caption(), clean);
    ASSERT_TRUE(editor.SetText(IDC_MASS, "1234,5"));  // a decimal comma
    ASSERT_TRUE(editor.Sync());
    EXPECT_EQ(editor.Caption(), clean + " *");

    // Cancel keeps the editor open with its changes.
    HWND question = ExitQuestion();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(Editor::PressButton(question, IDCANCEL));
    ASSERT_TRUE(editor.Sync());
    EXPECT_TRUE(editor.IsRunning());
    EXPECT_EQ(editor.Text(IDC_MASS), "1234,5");
    EXPECT_EQ(game.Files(), FixtureWithBackups());

    // Yes saves, then closes.
    question = ExitQuestion();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(Editor::PressButton(question, IDYES));
    ASSERT_TRUE(editor.WaitForExit());
    EXPECT_EQ(MassIn(game.Read("handling.cfg"), "admiral"), "1234.5");
}

// A line the editor cannot read is told once the editor is up; a save that would remove it asks
// first, No (the default) writing nothing.
TEST_F(EditorE2e, UnreadableLineIsToldAtStartAndSaveAsksBeforeRemovingIt) {
    const std::string handling = std::string(testing::kSmallHandling) + "BADCAR 1900.0 2.1\n";
    GameDirectory broken(handling, testing::kSmallDefinitions, testing::kSmallColours);
    setting.Set(broken.path());
    ASSERT_TRUE(editor.Open());
    HWND warning = editor.WaitForDialog("Torqlet");
    ASSERT_NE(warning, nullptr);
    const std::string text = Editor::MessageText(warning);
    EXPECT_EQ(text.rfind("Torqlet cannot read 1 line of the game files.", 0), 0u) << text;
    EXPECT_NE(text.find("\r\nhandling.cfg:6: "), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n    BADCAR 1900.0 2.1\r\n"), std::string::npos) << text;
    // However long the list, it scrolls in a read-only edit.
    const LONG style = GetWindowLongA(GetDlgItem(warning, IDC_LONG_MESSAGE_TEXT), GWL_STYLE);
    EXPECT_EQ(style & (ES_MULTILINE | ES_READONLY | WS_VSCROLL),
              ES_MULTILINE | ES_READONLY | WS_VSCROLL);
    ASSERT_TRUE(Editor::PressButton(warning, IDOK));
    ASSERT_TRUE(editor.Sync());
    ExpectNoMessageBox();
    EXPECT_EQ(editor.FocusedControl(), editor.Control(IDC_CAR_LIST));  // as after any start

    for (int answer : {IDNO, IDYES}) {
        ASSERT_TRUE(editor.Command(IDM_SAVE));
        HWND question = editor.WaitForDialog("Torqlet");
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(Editor::MessageText(question),
                  "Saving will remove 1 line that Torqlet cannot read. Save anyway?");
        ASSERT_TRUE(Editor::PressButton(question, answer));
        ASSERT_TRUE(editor.Sync());
        if (answer == IDNO) {
            EXPECT_EQ(broken.Read("handling.cfg"), handling);
        }
    }
    ASSERT_TRUE(editor.Exit());
    EXPECT_EQ(broken.Read("handling.cfg").find("BADCAR"), std::string::npos);
    EXPECT_EQ(broken.Read("handling.cfg.original"), handling);
}

TEST_F(EditorE2e, EnterAndEscapeLeaveTheDialogOpen) {
    ASSERT_TRUE(editor.Open());
    ASSERT_TRUE(editor.SetText(IDC_MASS, "777"));

    ASSERT_TRUE(editor.PressKey(VK_RETURN));  // on the car list, which has the focus
    ASSERT_TRUE(editor.PressKey(VK_ESCAPE));
    ASSERT_TRUE(editor.PressKey(VK_RETURN, IDC_MASS));
    ASSERT_TRUE(editor.PressKey(VK_ESCAPE, IDC_MASS));
    ASSERT_TRUE(editor.Command(IDOK));
    ASSERT_TRUE(editor.Command(IDCANCEL));

    EXPECT_TRUE(editor.IsRunning());
    EXPECT_TRUE(IsWindowVisible(editor.mainWindow()));
    EXPECT_EQ(editor.Text(IDC_MASS), "777");
    ExpectNoMessageBox();
    ExitWithoutSaving();
    EXPECT_EQ(game.Files(), FixtureWithBackups());
}

// The three files are saved together or not at all: one that cannot be written keeps all three.
TEST_F(EditorE2e, LockedHandlingFileIsReportedAndNoFileIsChanged) {
    ASSERT_TRUE(editor.Open());
    {
        FileLock lock(game.DataFile("handling.cfg"));
        ASSERT_TRUE(lock.locked());
        ASSERT_TRUE(editor.Command(IDM_SAVE));
        for (const char* text : {"Unable to open handling file for writing",
                                 "No game file was changed: the three files are saved together "
                                 "or not at all."}) {
            HWND box = editor.WaitForDialog("Error");
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(Editor::MessageText(box), text);
            ASSERT_TRUE(Editor::PressButton(box, IDOK));
            ASSERT_TRUE(editor.Sync());
        }
        ExpectNoMessageBox();
    }
    ASSERT_TRUE(editor.Exit());
    EXPECT_EQ(game.Files(), FixtureWithBackups());
}

TEST_F(EditorE2e, FirstStartWithCancelledBrowserEndsWithoutTouchingFiles) {
    setting.Clear();
    ASSERT_TRUE(editor.Start());
    HWND browser = editor.WaitForFolderBrowser();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(Editor::PressButton(browser, IDCANCEL));

    HWND box = editor.WaitForDialog("Error");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Editor::MessageText(box), "Can't run without Palmport directory");
    ASSERT_TRUE(Editor::PressButton(box, IDOK));
    DWORD exitCode = 1;
    ASSERT_TRUE(editor.WaitForExit(&exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(game.Files(), kFixture);
}

}  // namespace
}  // namespace torqlet::e2e
