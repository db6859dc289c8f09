// Operates the running editor for scripts that take screenshots; waits up to 10 s for its main
// window. Usage:
//   post_command ID             a menu command, as choosing it in the menu does
//   post_command select NAME    a vehicle of the list, as clicking it does
#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

BOOL CALLBACK FindEditor(HWND window, LPARAM found) {
    char caption[256] = {};
    GetWindowTextA(window, caption, sizeof caption);
    if (IsWindowVisible(window) && std::strncmp(caption, "Torqlet 1.4", 11) == 0) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3)
        return 2;
    HWND editor = nullptr;
    for (int tries = 0; tries < 100 && !editor; ++tries) {
        EnumWindows(FindEditor, reinterpret_cast<LPARAM>(&editor));
        if (!editor)
            Sleep(100);
    }
    if (!editor)
        return 1;
    if (argc == 3) {
        constexpr int kCarList = 1000;
        HWND list = GetDlgItem(editor, kCarList);
        if (SendMessageA(list, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(argv[2])) == CB_ERR) {
            return 1;
        }
        SendMessageA(editor, WM_COMMAND, MAKEWPARAM(kCarList, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
        return 0;
    }
    PostMessageA(editor, WM_COMMAND, MAKEWPARAM(std::atoi(argv[1]), 0), 0);
    return 0;
}
