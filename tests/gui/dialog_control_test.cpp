#include <gtest/gtest.h>

#include "gui/panel_fixture.h"
#include "panel/control_text_win.h"
#include "resources/resource_ids.h"

namespace torqlet::testing {
namespace {

// A kept handle is checked on use: a control made anew under the same id is found again, and so
// is the control of another dialog.
TEST_F(PanelTest, DialogControlFindsAControlMadeAnew) {
    Open();
    HWND kept = DialogControl(dialog, IDC_MASS);
    EXPECT_EQ(kept, GetDlgItem(dialog, IDC_MASS));
    DestroyWindow(kept);
    HWND remade = CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 10, 10, dialog,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_MASS)),
                                  GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(DialogControl(dialog, IDC_MASS), remade);

    HWND other = CreateDialogParamW(
        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_MAIN), nullptr,
        [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return 0; }, 0);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(DialogControl(other, IDC_MASS), GetDlgItem(other, IDC_MASS));
    EXPECT_NE(DialogControl(other, IDC_MASS), remade);
    DestroyWindow(other);
}

}  // namespace
}  // namespace torqlet::testing
