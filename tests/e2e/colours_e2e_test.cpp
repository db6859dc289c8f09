// The colours dialog as a user meets it: opened from the editor's menu in its own process,
// operated through its windows, the real colour chooser answered, and the result saved.
#include <windows.h>

#include <colordlg.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/driver.h"
#include "resources/resource_ids.h"

namespace torqlet::e2e {
namespace {

// The first visible dialog of the editor that has a control of this id, after a wait.
HWND WaitForDialogWith(const Editor& editor, int controlId) {
    const ULONGLONG end = GetTickCount64() + kWaitMilliseconds;
    while (GetTickCount64() < end && editor.IsRunning()) {
        for (HWND dialog : DialogsOf(editor.processId())) {
            if (GetDlgItem(dialog, controlId))
                return dialog;
        }
        Sleep(50);
    }
    return nullptr;
}

bool WaitUntilGone(HWND window) {
    const ULONGLONG end = GetTickCount64() + kWaitMilliseconds;
    while (IsWindow(window) && IsWindowVisible(window)) {
        if (GetTickCount64() >= end)
            return false;
        Sleep(50);
    }
    return true;
}

LRESULT SendTo(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kWaitMilliseconds, &answer);
    return static_cast<LRESULT>(answer);
}

// A user's pick in one of the dialog's lists: the new selection, then its notification.
void ChooseItem(HWND dialog, int listId, LRESULT index) {
    HWND list = GetDlgItem(dialog, listId);
    SendTo(list, CB_SETCURSEL, static_cast<WPARAM>(index));
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

// Types red, green and blue into the chooser's edit fields, as a user does, and presses OK.
bool AnswerChooser(HWND chooser, int red, int green, int blue) {
    for (const auto& [id, value] :
         {std::pair{COLOR_RED, red}, {COLOR_GREEN, green}, {COLOR_BLUE, blue}}) {
        HWND edit = GetDlgItem(chooser, id);
        if (!edit)
            return false;
        const std::string text = std::to_string(value);
        SendTo(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    return Editor::PressButton(chooser, IDOK);
}

TEST(ColoursE2e, AddedPairAndChangedColourAreSaved) {
    GameDirectory game;
    GameDirSetting setting;
    setting.Set(game.path());
    Editor editor;
    ASSERT_TRUE(editor.Open());
    ASSERT_TRUE(editor.SelectVehicle("BLISTA"));

    ASSERT_TRUE(PostMessageA(editor.mainWindow(), WM_COMMAND, MAKEWPARAM(IDM_COLOURS, 0), 0));
    HWND colours = WaitForDialogWith(editor, IDC_PAIR_LIST);
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(SendTo(GetDlgItem(colours, IDC_PAIR_LIST), CB_GETCOUNT), 2);

    // A new pair (0, 0), its second colour then set to white (1).
    Editor::PressButton(colours, IDC_ADD_PAIR);
    ASSERT_TRUE(editor.Sync());
    EXPECT_EQ(SendTo(GetDlgItem(colours, IDC_PAIR_LIST), CB_GETCOUNT), 3);
    EXPECT_EQ(SendTo(GetDlgItem(colours, IDC_PAIR_LIST), CB_GETCURSEL), 2);
    ChooseItem(colours, IDC_COLOUR2_LIST, 1);
    ASSERT_TRUE(editor.Sync());

    // White becomes 12,34,56 through the colour chooser.
    ChooseItem(colours, IDC_PALETTE_LIST, 1);
    Editor::PressButton(colours, IDC_CHANGE_COLOUR);
    HWND chooser = WaitForDialogWith(editor, COLOR_RED);
    ASSERT_NE(chooser, nullptr) << "no colour chooser";
    ASSERT_TRUE(AnswerChooser(chooser, 12, 34, 56));
    ASSERT_TRUE(WaitUntilGone(chooser));

    // The caption's close button ends the dialog; then save.
    // The changes are unsaved until the save.
    ASSERT_TRUE(PostMessageA(colours, WM_CLOSE, 0, 0));
    ASSERT_TRUE(WaitUntilGone(colours));
    ASSERT_TRUE(editor.Sync());
    EXPECT_EQ(editor.Caption(), "Torqlet 1.4 - " + game.path() + " *");
    ASSERT_TRUE(editor.Command(IDM_SAVE));
    EXPECT_EQ(editor.FindDialog("Error"), nullptr);
    EXPECT_EQ(editor.Caption(), "Torqlet 1.4 - " + game.path());
    ASSERT_TRUE(editor.Exit());

    EXPECT_EQ(game.Read("carcols.dat"),
              "col\r\n"
              "0,0,0\t\t# 0 black\t\tblack\r\n"
              "12,34,56\t\t# 1 white\t\twhite\r\n"
              "end\r\n"
              "car\r\n"
              "blista, 0,1, 1,0, 0,1\r\n"
              "admiral, 1,1\r\n"
              "end\r\n");
}

}  // namespace
}  // namespace torqlet::e2e
